#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace rz::racing {

/// Moves `value` toward `target` at `rate` a second, for the length of this physics step or frame.
inline void approach(float& value, float target, float rate) { value = moveToward(value, target, rate * deltaTime()); }

}  // namespace rz::racing
