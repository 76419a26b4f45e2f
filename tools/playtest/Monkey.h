#pragma once

#include "playtest/Player.h"

namespace rz::playtest {

/// Taps, drags and presses keys at random for that much game time, mostly on things that can be tapped.
void monkey(Player& player, double seconds);

}  // namespace rz::playtest
