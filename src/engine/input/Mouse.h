#pragma once

#include "engine/core/Signal.h"

namespace rz::mouse {

/// The primary button is a finger of `input()`. The secondary one has no like on a touch screen, so it stands apart.
inline Signal<> secondaryPressed;

}  // namespace rz::mouse
