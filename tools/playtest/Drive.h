#pragma once

#include "playtest/Player.h"

namespace rz::playtest {

/// Drives the player's car and answers the quiz, until the result shows or the time has passed.
void drive(Player& player, double seconds);
/// The same with no time given. These two throw when the car does not get there.
void driveToResult(Player& player);
void driveToPit(Player& player);
/// Drives to the result, and after a fourth place tries the track again, a few times at most.
void driveToPodium(Player& player);

}  // namespace rz::playtest
