#pragma once

#include <optional>
#include <string>
#include <vector>

// The racing world's cards. A card's marker number is what the backend knows it by.
namespace rz::racing {

inline constexpr int firstPowerUpMarker = 30, firstSpecialMarker = 44;
inline constexpr int powerUpCount = firstSpecialMarker - firstPowerUpMarker;

/// Every marker's name by number: the cars ("Rexo_Dino"), then the power-ups with their power-up number last
/// ("Perisai Daun_normal_0"), then the specials ("SUPER_PAPA_rare").
const std::vector<std::string>& urutanMarker();
std::optional<int> markerNumber(std::string_view name);

/// By level, from 0: all the experience that a car must have gathered to leave it. A car stays at the last level.
const std::vector<float>& maxExp();
inline int lastCarLevel() { return int(maxExp().size()) - 1; }

}  // namespace rz::racing
