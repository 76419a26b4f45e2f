#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "records/racing/TrackData.h"

// The draw that makes each race on a track a little different.
namespace rz::racing {

/// At most two on a holder, so one lane is always free.
std::vector<TrackPose> drawObstaclePlaces(const std::vector<LaneHolder>& holders, Random& random);
/// One on a holder by that chance, but never on neighbouring holders.
std::vector<TrackPose> drawSpacedPlaces(const std::vector<LaneHolder>& holders, float chance, Random& random);

}  // namespace rz::racing
