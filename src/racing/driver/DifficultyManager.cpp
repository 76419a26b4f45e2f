/*
 * Draws a driver's random error and picks a rival's skill from a table; neither function keeps
 * state of its own.
 */
#include "racing/driver/DifficultyManager.h"

#include "engine/core/Random.h"

namespace rz::racing {
namespace {

const auto& entryOrNearest(const auto& list, int index) { return list[std::clamp(index, 0, int(list.size()) - 1)]; }

}  // namespace

float draw(const Whim& whim) {
    return whim.successRate < rng().between(0, 100) ? rng().uniform(whim.least, whim.most) : 0;
}

// Player 2 gets entry 0 of the row; numbers beyond either end get the nearest entry.
DriverSkill rivalSkill(const DifficultyTable& table, int playerNumber, int difficulty) {
    return entryOrNearest(entryOrNearest(table, difficulty), playerNumber - 2);
}

}  // namespace rz::racing
