/*
 * Loads the power-up table on the first call and returns that same copy afterwards.
 */
#include "racing/race/PowerUpStat.h"

#include "engine/content/Table.h"

namespace rz::racing {

const std::vector<statPU>& listDeskripsiPowerUp() {
    static const auto table = loadTable<std::vector<statPU>>("racing/rules/power_ups");
    return table;
}

}  // namespace rz::racing
