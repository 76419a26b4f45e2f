#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "racing/track/TrackData.h"

// The draw that makes each race on a track a little different.
namespace rz::racing {

/// At most two on a holder, so one lane is always free.
std::vector<TrackPose> drawObstaclePlaces(const std::vector<LaneHolder>& holders, Random& random);
/// Never on neighbouring holders.
std::vector<TrackPose> drawPickupPlaces(const std::vector<LaneHolder>& holders, Random& random);

}  // namespace rz::racing
