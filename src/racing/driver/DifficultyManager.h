#pragma once

#include "records/racing/TrackData.h"

namespace rz::racing {

/// How far off the best value, 0, this draw of the whim is.
float draw(const Whim& whim);

/// The rival at that place on the grid, at a difficulty from 0 to 2, from a track's table.
DriverSkill rivalSkill(const DifficultyTable& table, int playerNumber, int difficulty);

}  // namespace rz::racing
