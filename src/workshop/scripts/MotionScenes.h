#pragma once

#include "engine/scene/Node.h"

namespace rz::workshop {

/// A ball that jumps about between the edges of the screen.
void buildJumpScene(Node& scene);
/// A car that hovers over a plank and leans with it.
void buildSlopeScene(Node& scene);

}  // namespace rz::workshop
