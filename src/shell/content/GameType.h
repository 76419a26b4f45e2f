#pragma once

namespace rz {

/// The two worlds.
enum class GameType { Vrumbo = 0, LumoraCastle = 1 };

}  // namespace rz
