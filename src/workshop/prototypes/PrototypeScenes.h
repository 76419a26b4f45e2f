#pragma once

#include "engine/scene/Node.h"

// A plain scene for each minigame prototype.

namespace rz::workshop {

void buildRhythmScene(Node& scene);
void buildKitchenPiecesScene(Node& scene);
void buildWalkerScene(Node& scene);
void buildKnifeScene(Node& scene);

}  // namespace rz::workshop
