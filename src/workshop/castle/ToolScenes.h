#pragma once

#include "engine/scene/Component.h"

// Live scenes, each with a drawer of buttons for the operations that the game itself has no control for.

namespace rz::workshop {

void buildHallToolsScene(Node& scene);
void buildScanToolsScene(Node& scene);
void buildStartToolsScene(Node& scene);
void buildSelfieToolsScene(Node& scene);

}  // namespace rz::workshop
