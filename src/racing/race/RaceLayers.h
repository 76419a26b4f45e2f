/*
 * Numbers the physics layers by which racing colliders and raycasts choose what they meet.
 */
#pragma once

#include "engine/physics/Layers.h"

namespace rz::racing::layer {

inline constexpr int road = 8, rail = 9, car = 10, obstacle = 11, zone = 12, debris = 13;

}  // namespace rz::racing::layer
