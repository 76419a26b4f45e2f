#pragma once

#include "bake/model/Description.h"

namespace rz::bake {

using Triangle = std::array<Vec3, 3>;

/// The part's own shape in its own space, facing outward; nothing for a part that only holds others.
std::vector<Triangle> shapeOf(const Part& part, float tolerance);

/// Halves triangles until no edge is longer than `longestEdge`.
std::vector<Triangle> refined(std::vector<Triangle> triangles, float longestEdge);

}  // namespace rz::bake
