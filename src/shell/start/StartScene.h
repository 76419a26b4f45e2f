#pragma once

#include "engine/scene/Node.h"

namespace rz {

/// `startScene`: the first scene, and the one both worlds return to.
void buildStartScene(Node& scene);

}  // namespace rz
