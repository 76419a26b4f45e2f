#pragma once

#include "playtest/Player.h"

namespace rz::playtest {

/// Drives the player's car and answers the quiz, until the result shows or the time has passed.
void drive(Player& player, double seconds);
/// The same, but into the pit lane. Throws unless the pit stop opens.
void driveToPit(Player& player);

}  // namespace rz::playtest
