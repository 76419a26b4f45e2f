#pragma once

#include <string_view>

#include "engine/storage/Prefs.h"

// What the kit's menus were last asked for. The choices are stored, so they outlast scenes and runs.
namespace rz::racing {

namespace mode {
inline constexpr std::string_view arcade = "Arcade", timeTrial = "TimeTrial", championship = "Championship",
                                  online = "OnlineMultiPlayer";
}

inline bool gameModeIs(std::string_view name) { return prefs().getText("Which_GameMode") == name; }
inline void setGameMode(std::string_view name) { prefs().setText("Which_GameMode", std::string(name)); }

inline int howManyPlayers() { return prefs().getInt("HowManyPlayers") == 2 ? 2 : 1; }
inline void setHowManyPlayers(int players) { prefs().setInt("HowManyPlayers", players); }

}  // namespace rz::racing
