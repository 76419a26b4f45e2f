#pragma once

#include "engine/core/Fields.h"

namespace rz::racing {

/// One way in which an AI driver is less than perfect.
struct Whim {
    int successRate = 100;  ///< percent of draws that give the best value, 0
    float least = 0, most = 0;
    RZ_FIELDS(successRate, least, most)

    float draw() const;
};

/// How well an AI drives. As it stands, perfectly: that is the assistant driver.
struct DriverSkill {
    float addGlobalSpeedOffset = 0;
    Whim waypoint, speed, rotation;
    RZ_FIELDS(addGlobalSpeedOffset, waypoint, speed, rotation)
};

/// The rival at that place on the grid, at a difficulty from 0 to 2.
DriverSkill rivalSkill(int playerNumber, int difficulty);
/// The share of its model's top speed that a rival has on the `stage`th track of the game.
float rivalPace(int stage);

}  // namespace rz::racing
