/*
 * Gathers triangles into sections by texture and translucency, and merges placed copies of other
 * meshes into them.
 */
#include "engine/render/Mesh.h"

namespace rz {

Mesh::Section& Mesh::section(const std::string& texture, bool translucent) {
    for (Section& section : sections)
        if (section.texture == texture && section.translucent == translucent) return section;
    // Opaque sections go in at the front, so translucent ones stay last. References to sections
    // taken earlier are no longer valid.
    return *sections.insert(translucent ? sections.end() : sections.begin(), {texture, translucent});
}

void Mesh::append(const Mesh& other, const Mat4& place) {
    const auto first = std::uint32_t(vertices.size());
    // The inverse transpose keeps normals upright on their surfaces when `place` scales unevenly.
    const glm::mat3 placeNormal = glm::transpose(glm::inverse(glm::mat3(place)));
    for (Vertex vertex : other.vertices) {
        vertex.position = transformPoint(place, vertex.position);
        vertex.normal = normalizedOrZero(placeNormal * vertex.normal);
        vertex.joint = 0;
        vertices.push_back(vertex);
    }
    const bool mirrored = glm::determinant(place) < 0;
    for (const Section& from : other.sections) {
        auto& indices = section(from.texture, from.translucent).indices;
        for (const std::uint32_t index : from.indices) indices.push_back(first + index);
        // Mirroring turns triangles inside out; reversing 0 1 2 into 2 1 0 turns them back.
        if (mirrored) std::reverse(indices.end() - std::ssize(from.indices), indices.end());
    }
}

}  // namespace rz
