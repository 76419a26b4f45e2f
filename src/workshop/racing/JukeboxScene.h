#pragma once

#include "engine/scene/Node.h"

namespace rz::workshop {

/// The racing tunes on a carousel, which tries out everything that an item can carry.
void buildJukeboxScene(Node& scene);

}  // namespace rz::workshop
