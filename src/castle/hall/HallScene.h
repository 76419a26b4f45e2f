#pragma once

#include "engine/scene/Node.h"

namespace rz::castle {

void buildHallScene(Node& scene);
/// Says how the keys of content/castle/keys/hall.json are built.
void addHallContentKinds();

}  // namespace rz::castle
