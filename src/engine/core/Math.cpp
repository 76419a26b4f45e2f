/*
 * Steps, measures and builds rotations on top of glm, with angles in degrees at the border and
 * radians inside. Directions without a usable length are caught by `normalizedOrZero`, on which
 * `lookRotation` relies to choose its fallbacks.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace rz {

Vec3 moveToward(Vec3 value, Vec3 target, float step) {
    const float gap = glm::distance(value, target);
    // From 0 to 10 along x with step 4, the factor is 4 / 10 and the result 4. The test for 0
    // keeps a negative step from dividing by an empty gap.
    return gap <= step || gap == 0 ? target : value + (target - value) * (step / gap);
}

Vec3 normalizedOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3{};
}

float angleBetween(Vec3 a, Vec3 b) {
    // The lengths of `a` and `b` cancel out in atan2, so neither needs normalizing. Adding 0 turns
    // a dot product of -0 into +0, without which a zero vector could give 180 instead of 0.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.f));
}

float signedAngle(Vec3 from, Vec3 to, Vec3 around) {
    return std::copysign(angleBetween(from, to), glm::dot(glm::cross(from, to), around));
}

Quat turnAbout(Vec3 around, float degrees) { return glm::angleAxis(glm::radians(degrees), glm::normalize(around)); }

Quat fromEuler(Vec3 degrees) {
    return turnAbout(axis::up, degrees.y) * turnAbout(axis::right, degrees.x) * turnAbout(axis::forward, degrees.z);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine slightly past 1, where asin gives NaN.
    const float pitch = std::asin(std::clamp(-m[2].y, -1.f, 1.f));
    // Looking straight up or down, yaw and roll are the same turn; yaw takes all of it.
    if (std::abs(m[2].y) > 0.99999f) return glm::degrees(Vec3{pitch, std::atan2(-m[0].z, m[0].x), 0});
    return glm::degrees(Vec3{pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)});
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalizedOrZero(forward);
    if (z == Vec3{}) return {};
    Vec3 x = normalizedOrZero(glm::cross(up, z));
    // `up` is zero or parallel to `z`, so another axis stands in: looking straight up, `z.y` is 1
    // and `forward` is taken.
    if (x == Vec3{}) x = glm::normalize(glm::cross(std::abs(z.y) < 0.9f ? axis::up : axis::forward, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace rz
