/*
 * Declares the function that fills a node with the runner's scene.
 */
#pragma once

#include "engine/scene/Node.h"

namespace rz::runner {

void buildRunnerScene(Node& scene);

}  // namespace rz::runner
