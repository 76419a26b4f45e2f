#pragma once

#include "engine/scene/Node.h"

namespace rz::workshop {

/// The second content loader with its debug screen, and a place to show what it has loaded.
void buildSecondLoaderScene(Node& scene);

}  // namespace rz::workshop
