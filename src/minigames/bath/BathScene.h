/*
 * Declares the one function that fills a node with the bath game.
 */
#pragma once

#include "engine/scene/Node.h"

namespace rz::bath {

void buildBathScene(Node& scene);

}  // namespace rz::bath
