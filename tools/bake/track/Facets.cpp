/*
 * Appends flat-coloured triangles and quads to a mesh, with every public function ending in
 * `addPolygon`.
 */
#include "bake/track/Facets.h"

namespace rz::bake {
namespace {

void addPolygon(Mesh& mesh, const auto& corners, std::initializer_list<std::uint32_t> order,
                const std::string& texture) {
    // Taken before the corners are added, so that the indices, which count from 0 within the
    // polygon, point at its own vertices.
    const auto first = std::uint32_t(mesh.vertices.size());
    for (const Spot& corner : corners) {
        mesh.vertices.push_back({.position = corner.position, .normal = axis::up, .uv = corner.uv, .glow = 255});
        mesh.vertices.back().paint(corner.color);
    }
    for (const std::uint32_t index : order) mesh.section(texture).indices.push_back(first + index);
}

}  // namespace

void addFacet(Mesh& mesh, const std::array<Spot, 3>& corners) { addPolygon(mesh, corners, {0, 1, 2}, ""); }

void addQuad(Mesh& mesh, const std::array<Spot, 4>& corners, const std::string& texture) {
    // Two triangles share the edge from corner 1 to corner 2, and both wind the same way.
    addPolygon(mesh, corners, {0, 2, 1, 1, 2, 3}, texture);
}

void addQuad(Mesh& mesh, const std::array<Vec3, 4>& corners, Color color) {
    addQuad(mesh, {Spot{corners[0], color}, {corners[1], color}, {corners[2], color}, {corners[3], color}});
}

}  // namespace rz::bake
