#pragma once

#include <string_view>

namespace rz::racing {

/// The racing hub, where the world opens and every race ends.
inline constexpr std::string_view hubScene = "MainMenu";
/// The kit's menu of arcade, time trial and championship.
inline constexpr std::string_view kitMenuScene = "Menu";

}  // namespace rz::racing
