#pragma once

#include "engine/scene/Node.h"

// A plain scene for each development script.

namespace rz::workshop {

void buildNetworkTestScene(Node& scene);
void buildCreatureScene(Node& scene);
void buildSelectionScene(Node& scene);
void buildJsonTestScene(Node& scene);
void buildCountdownScene(Node& scene);
void buildLevelMenuScene(Node& scene);
/// Where the level menu leads.
void buildLevelScene(Node& scene);

}  // namespace rz::workshop
