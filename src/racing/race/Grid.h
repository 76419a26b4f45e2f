#pragma once

#include "racing/race/Game_Manager.h"

namespace rz::racing {

class Track;

/// Puts the four cars on the start grid: the one that the player chose, at its level, and three other models.
std::vector<Ref<CarController>> buildGrid(const Track& track, const RaceSetup& setup);

}  // namespace rz::racing
