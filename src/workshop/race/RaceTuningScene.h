#pragma once

#include "engine/scene/Node.h"

namespace rz::workshop {

/// A race with no countdown, quiz or result, for trying out the car and what stands on the road.
void buildRaceTuningScene(Node& scene, bool online);

}  // namespace rz::workshop
