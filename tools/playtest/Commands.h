#pragma once

#include "playtest/Player.h"
#include "playtest/Script.h"

namespace rz::playtest {

/// Texts that `remember` took from the screen. An argument "$NAME" stands for one.
using Memory = std::map<std::string, std::string>;

/// Carries out one line, and throws with the reason when it does not hold.
void perform(Player& player, const Line& line, Memory& memory);

}  // namespace rz::playtest
