#pragma once

#include "engine/core/Math.h"

namespace rz::racing {

/// The shortest turn from one direction to another; none for two that lie on one line.
inline Quat turnBetween(Vec3 from, Vec3 to) {
    const Vec3 around = normalizedOrZero(glm::cross(from, to));
    return around == Vec3() ? Quat() : turnAbout(around, angleBetween(from, to));
}

}  // namespace rz::racing
