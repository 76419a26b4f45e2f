#pragma once

// Private to the physics layer: no game code includes this.

#include <box2d/box2d.h>

#include "engine/core/Math.h"

namespace rz {

inline b2Vec2 toBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromBox2D(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace rz
