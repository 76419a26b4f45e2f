#pragma once

#include <string_view>

#include "shell/scenes/SceneNames.h"

namespace rz::racing {

/// The kit's menu of arcade, time trial and championship.
inline constexpr std::string_view kitMenuScene = "Menu";
/// The scan scenes, for cars and for power-ups. Each is also the key that asks the scene changer for it.
inline constexpr std::string_view carScanScene = "CarScan", powerUpScanScene = "PowerUpScan";

}  // namespace rz::racing
