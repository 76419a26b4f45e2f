/*
 * Gives loose triangles shared corners, and works out from those how the surface is shaded. The
 * order of a face's corners decides which way it faces, and the normals depend on it. addTo writes
 * the finished surface into a mesh, while Relief copies the facets that face +z, so a surface must
 * be in its final place before it is added to either.
 */
#include "bake/model/Surface.h"

#include "bake/model/Curves.h"

namespace rz::bake {

Surface::Surface(const std::vector<Triangle>& triangles) {
    // An odd grid, so that the round numbers of a description never lie on the border between two cells.
    constexpr float cellsAUnit = 9973.1f;
    // Points in the same cell become one, at the place of the first: 0.5 and 0.50002 scale to
    // 4986.55 and 4986.75, and both round to 4987.
    std::map<std::array<long, 3>, std::uint32_t> known;
    const auto indexOf = [&](Vec3 point) {
        const Vec3 cell = point * cellsAUnit;
        const auto [found, isNew] =
            known.try_emplace({std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)}, points.size());
        if (isNew) points.push_back(point);
        return found->second;
    };
    for (const auto& [a, b, c] : triangles) {
        const Face face{indexOf(a), indexOf(b), indexOf(c)};
        // The points of a dropped face stay in the list, so a point may have no face.
        if (face[0] != face[1] && face[1] != face[2] && face[2] != face[0]) faces.push_back(face);
    }
}

void Surface::transform(const Mat4& matrix) {
    for (Vec3& point : points) point = transformPoint(matrix, point);
    // A mirroring matrix, such as a scale of (-1, 1, 1), would leave the faces turned inward, so
    // their corners are reversed.
    if (glm::determinant(matrix) < 0) turnInsideOut();
}

void Surface::turnInsideOut() {
    for (Face& face : faces) std::ranges::reverse(face);
}

Vec3 Surface::normalOf(const Face& face) const {
    return glm::cross(points[face[1]] - points[face[0]], points[face[2]] - points[face[0]]);
}

namespace {

/// Unlike `normalizedOrZero`, this also serves for the tiny products of a fine mesh's edges.
Vec3 direction(Vec3 v) { return v == Vec3() ? v : glm::normalize(v); }

float cornerAngle(const std::vector<Vec3>& points, const Surface::Face& face, int corner) {
    const Vec3 at = points[face[corner]];
    const float cosine =
        glm::dot(direction(points[face[(corner + 1) % 3]] - at), direction(points[face[(corner + 2) % 3]] - at));
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return std::acos(std::clamp(cosine, -1.f, 1.f));
}

}  // namespace

std::vector<Vec3> Surface::normals() const {
    std::vector<Vec3> sums(points.size());
    // Weighting by angle makes the result independent of how a flat side is cut: a square's corner
    // counts 90 degrees, whether in one triangle or in two of 45.
    for (const Face& face : faces)
        for (int corner = 0; corner < 3; ++corner)
            sums[face[corner]] += direction(normalOf(face)) * cornerAngle(points, face, corner);
    for (Vec3& sum : sums) sum = direction(sum);
    return sums;
}

void Surface::addTo(Mesh& mesh, const std::vector<Vertex>& vertices, float creaseAngle,
                    const std::vector<bool>& leftOut) const {
    struct Neighbour {
        Vec3 normal;
        float weight;  ///< grows with the area, so that a bevel does not bend the flat side next to it
    };
    std::vector<std::vector<Neighbour>> around(points.size());
    // Faces that are left out count here as well, so leaving them out does not change the shading
    // of the rest.
    for (const Face& face : faces)
        for (int corner = 0; corner < 3; ++corner)
            around[face[corner]].push_back(
                {direction(normalOf(face)), cornerAngle(points, face, corner) * glm::length(normalOf(face))});
    // Sums just the faces within creaseAngle of this one. On a cube with an angle of 40 degrees,
    // least is about 0.77 and the dot with the other sides is 0, so each side keeps its flat
    // normal.
    const auto normalAt = [&, least = std::cos(glm::radians(creaseAngle))](std::uint32_t point, Vec3 ofFace) {
        Vec3 sum;
        for (const auto& [normal, weight] : around[point])
            if (glm::dot(normal, ofFace) >= least) sum += normal * weight;
        return direction(sum);
    };

    auto& indices = mesh.section("", std::ranges::any_of(vertices, &Vertex::translucent)).indices;
    // A point gets one vertex for each different normal, so a sharp cube's 8 points make 24. Exact
    // comparison works because faces with the same neighbours sum them in the same order.
    std::map<std::tuple<std::uint32_t, float, float, float>, std::uint32_t> made;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (leftOut[i]) continue;
        for (const std::uint32_t point : faces[i]) {
            Vertex vertex = vertices[point];
            vertex.position = points[point];
            if (vertex.normal == Vec3()) vertex.normal = normalAt(point, direction(normalOf(faces[i])));
            const auto [found, isNew] =
                made.try_emplace({point, vertex.normal.x, vertex.normal.y, vertex.normal.z}, mesh.vertices.size());
            if (isNew) mesh.vertices.push_back(vertex);
            indices.push_back(found->second);
        }
    }
}

void Relief::add(const Surface& surface) {
    const std::vector<Vec3> normals = surface.normals();
    for (const auto& [a, b, c] : surface.faces) {
        const auto& points = surface.points;
        if (cross2(points[b] - points[a], points[c] - points[a]) > 0)
            facets_.push_back({{{points[a], normals[a]}, {points[b], normals[b]}, {points[c], normals[c]}}});
    }
}

Relief::Spot Relief::at(Vec2 place) const {
    constexpr float edgeSlack = 1e-3f, flatAbove = 0.85f;
    const std::array<Spot, 3>* front = nullptr;
    Vec3 weights;
    Spot nearest{Vec3(INFINITY)};
    float frontZ = -INFINITY;
    for (const auto& facet : facets_) {
        const auto& [a, b, c] = facet;
        const Vec3 w = weightsOf(place, a.position, b.position, c.position);
        const float z = glm::dot(w, Vec3(a.position.z, b.position.z, c.position.z));
        // The slack lets a place on the seam between two facets count as inside, rather than fall
        // between them.
        if (std::min({w.x, w.y, w.z}) >= -edgeSlack && z > frontZ) front = &facet, weights = w, frontZ = z;
        // Compares first corners only, and only until a facet is hit. With no facets at all, the
        // result stays at infinity.
        if (!front && glm::distance(place, Vec2(a.position)) < glm::distance(place, Vec2(nearest.position)))
            nearest = a;
    }
    if (!front) return nearest;

    const auto& [a, b, c] = *front;
    const Vec3 onFacet(place, frontZ),
        ofFacet = direction(glm::cross(b.position - a.position, c.position - a.position));
    Spot spot{onFacet};
    for (int i = 0; i < 3; ++i) {
        const auto [corner, smoothed] = (*front)[i];
        // A smoothed normal more than about 32 degrees off its facet belongs to a sharp edge. The
        // facet's own normal replaces it and, being square to the facet, adds no bulge.
        const Vec3 normal = glm::dot(smoothed, ofFacet) > flatAbove ? smoothed : ofFacet;
        // Half-way to the corners' tangent planes is where a sphere through them would be.
        spot.position += normal * (weights[i] * glm::dot(corner - onFacet, normal) / 2);
        spot.normal += normal * weights[i];
    }
    return {spot.position, direction(spot.normal)};
}

}  // namespace rz::bake
