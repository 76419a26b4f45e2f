#pragma once

#include "engine/scene/Node.h"

namespace rz::scan {

void buildCastleScanScene(Node& scene);
/// For both "CarScan" and "PowerUpScan".
void buildRacingScanScene(Node& scene);

}  // namespace rz::scan
