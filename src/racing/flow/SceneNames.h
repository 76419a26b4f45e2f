#pragma once

#include <string_view>

#include "shell/scenes/SceneNames.h"

namespace rz::racing {

/// The kit's menu of arcade, time trial and championship.
inline constexpr std::string_view kitMenuScene = "Menu";
/// The scan scenes, for cars and for power-ups. Each is also the key that asks the scene changer for it.
inline constexpr std::string_view carScanScene = "CarScan", powerUpScanScene = "PowerUpScan";
/// Where the player chooses a helmet.
inline constexpr std::string_view helmetScene = "CharacterCreation";
/// The face wash that a race may lead to before the hub.
inline constexpr std::string_view washScene = "AfterRace";

/// Keys that the racing scene changer turns into a scene. The next track of the era, or at its end the hub:
inline constexpr std::string_view nextTrackKey = "StartGame";
/// The car scan, taking cards of both kinds; and the scan of the kind that the collection's tab shows.
inline constexpr std::string_view anyScanKey = "AllMarker", collectionScanKey = "ScanMarker";

}  // namespace rz::racing
