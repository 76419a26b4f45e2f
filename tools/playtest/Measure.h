#pragma once

#include "playtest/Player.h"

namespace rz::playtest {

/// Draws the first frame, and reports how long after the process started it was done, to a hundredth of a second.
std::string measureStart(Player& player);

/// Draws every frame for that much game time, and reports frame times and peak memory.
std::string measure(Player& player, double seconds);

/// Reports how long the longest frame takes, drawing included, while that scene is opened.
std::string measureLoad(Player& player, std::string_view scene);

}  // namespace rz::playtest
