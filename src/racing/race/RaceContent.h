#pragma once

#include "engine/scene/Node.h"
#include "records/racing/TrackData.h"

namespace rz::racing {

/// Teaches the content layer the racing world's two kinds. A "car" is only the figure; a race adds the rest.
/// A "track" is ready to be raced on, with its obstacles and pickups freshly drawn.
void addRaceContentKinds();

/// `track` is the node that a track's key has made.
void addObstacle(Node& track, const TrackPose& place, int kind);
void addPickup(Node& track, const TrackPose& place, int kind);

}  // namespace rz::racing
