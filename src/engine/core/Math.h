#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

// Axes: +x right, +y up, +z forward; a positive turn about y turns right. Angles are degrees.
namespace rz {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace axis

inline float clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Steps toward `target` by at most `step`, never past it.
inline float moveToward(float value, float target, float step) {
    return std::abs(target - value) <= step ? target : value + std::copysign(step, target - value);
}
Vec3 moveToward(Vec3 value, Vec3 target, float step);

/// The direction of `v`, or zero where it has none.
Vec3 normalizedOrZero(Vec3 v);
float angleBetween(Vec3 a, Vec3 b);
/// Positive when `from` turns right about `around` to reach `to`.
float signedAngle(Vec3 from, Vec3 to, Vec3 around);

Quat turnAbout(Vec3 around, float degrees);
/// Turns about z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// The inverse of `fromEuler`, each angle in -180..180.
Vec3 toEuler(Quat rotation);
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);
Mat4 compose(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

struct Rect {
    Vec2 min, max;

    static Rect around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

struct Ray {
    Vec3 origin, direction;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace rz
