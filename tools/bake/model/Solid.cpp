#include "bake/model/Solid.h"

#include <set>

#include "bake/model/Curves.h"

namespace rz::bake {
namespace {

bool closed(const Surface& surface) {
    std::set<std::pair<std::uint32_t, std::uint32_t>> edges;
    for (const auto& [a, b, c] : surface.faces) edges.insert({{a, b}, {b, c}, {c, a}});
    return std::ranges::all_of(edges, [&](const auto& edge) { return edges.contains({edge.second, edge.first}); });
}

}  // namespace

Solid::Solid(const Surface& surface) {
    if (!closed(surface)) return;
    for (const auto& [a, b, c] : surface.faces)
        triangles_.push_back({surface.points[a], surface.points[b], surface.points[c]});
    for (const Vec3& point : surface.points) {
        low_ = glm::min(low_, point);
        high_ = glm::max(high_, point);
    }
}

bool Solid::contains(Vec3 point) const {
    // What merely touches the surface is not buried.
    constexpr float skin = 1e-3f;
    if (glm::clamp(point, low_ + skin, high_ - skin) != point) return false;

    // Counts the crossings of a ray along z, moved a hair aside so that it misses the edges of a symmetric shape.
    const Vec2 place = Vec2(point) + Vec2(1.3e-5f, 2.9e-5f);
    int depth = 0;
    for (const auto& [a, b, c] : triangles_) {
        const Vec3 w = weightsOf(place, a, b, c);
        if (!(w.x >= 0 && w.y >= 0 && w.z >= 0)) continue;
        const float ahead = glm::dot(w, Vec3(a.z, b.z, c.z)) - point.z;
        if (std::abs(ahead) < skin) return false;
        if (ahead > 0) depth += cross2(b - a, c - a) > 0 ? 1 : -1;
    }
    return depth > 0;
}

}  // namespace rz::bake
