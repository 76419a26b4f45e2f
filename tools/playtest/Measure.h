#pragma once

#include "playtest/Player.h"

namespace rz::playtest {

/// Draws every frame for that much game time, and reports frame times and peak memory.
std::string measure(Player& player, double seconds);

}  // namespace rz::playtest
