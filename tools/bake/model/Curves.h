#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace rz::bake {

/// How many straight sides keep a circle within `tolerance` of round. Always even, so that it mirrors.
int sidesFor(float radius, float tolerance);

/// A curve through the points, with just enough points between them to stay within `tolerance`.
std::vector<Vec4> curveThrough(const std::vector<Vec4>& points, bool closed, float tolerance);
std::vector<Vec2> curveThrough(const std::vector<Vec2>& points, bool closed, float tolerance);

inline float cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// The weights of the corners a, b and c that give `point`; all are positive inside the triangle.
Vec3 weightsOf(Vec2 point, Vec2 a, Vec2 b, Vec2 c);

/// The same outline anticlockwise, with no point twice in a row.
std::vector<Vec2> tidyOutline(std::vector<Vec2> outline);
/// Fills a tidy outline, which may be concave but must not cross itself.
std::vector<std::array<Vec2, 3>> triangulate(std::vector<Vec2> outline);

}  // namespace rz::bake
