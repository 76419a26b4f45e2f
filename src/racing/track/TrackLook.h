#pragma once

#include "engine/scene/Node.h"
#include "racing/garage/Catalog.h"

namespace rz::racing {

/// Puts all that is seen of a track under `parent`: road, boosters and slow zones, land, scenery and sky. It also
/// gives the scene's cameras the track's haze, whenever they are made.
Node& addTrackLook(Node& parent, const TrackInfo& track);

inline constexpr int obstacleKinds = 3, pickupKinds = 2;

/// Makes `node` show one of the era's obstacles, about 0.3 wide and standing on it. Gives the pieces it bursts into.
std::vector<Node*> addObstacleFigure(Node& node, const TrackInfo& track, int kind);
/// Makes `node` show one of the era's pickups, which hovers and spins just above it.
void addPickupFigure(Node& node, const TrackInfo& track, int kind);

}  // namespace rz::racing
