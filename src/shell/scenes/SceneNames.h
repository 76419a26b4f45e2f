#pragma once

#include <string_view>

namespace rz {

/// The racing hub, where the racing world opens and every race ends. Both worlds' start screens lead to it.
inline constexpr std::string_view hubScene = "MainMenu";

}  // namespace rz
