#pragma once

#include <vector>

#include "records/racing/PowerUps.h"

namespace rz::racing {

/// The fourteen power-ups, by power-up number.
const std::vector<statPU>& listDeskripsiPowerUp();

}  // namespace rz::racing
