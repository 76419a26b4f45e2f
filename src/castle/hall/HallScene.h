#pragma once

#include "engine/scene/Node.h"

namespace rz::castle {

void buildHallScene(Node& scene);

}  // namespace rz::castle
