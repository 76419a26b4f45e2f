#pragma once

#include "engine/render/Mesh.h"

namespace rz::bake {

/// Drops the digits of positions and normals that nobody could see, which nearly halves a mesh in its pack. No
/// vertex moves by more than half of `step`.
inline void roundForPacking(Mesh& mesh, float step) {
    constexpr float normalStep = 1 / 64.f;
    const float positionStep = std::exp2(std::floor(std::log2(step)));
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = glm::round(vertex.position / positionStep) * positionStep;
        vertex.normal = glm::round(vertex.normal / normalStep) * normalStep;
    }
}

}  // namespace rz::bake
