#pragma once

#include <string_view>

namespace rz {

/// The first scene, where a family registers or logs in and chooses a world. Both worlds lead back to it.
inline constexpr std::string_view startScene = "Register";
/// The castle world's way in, its loading scene, which the castle's list of scenes numbers.
inline constexpr std::string_view castleEntryScene = "PrincessLoadingScene";
/// The racing hub, where the racing world opens and every race ends. Both worlds' start screens lead to it.
inline constexpr std::string_view hubScene = "MainMenu";

}  // namespace rz
