#pragma once

#include "records/LumoraCastlePlayerData.h"

// A pet gains at most one level at a time, however large the gain, and keeps the surplus. Each function sends the
// level-up event and says whether the level rose; the caller saves.
namespace rz::castle {

inline constexpr float adultLevel = 7;

/// What a pet must gather at `level` to reach the next one.
float experienceNeeded(float level);

/// In the hall and the minigames. Exactly what is missing gives the level, and growing up is left to the evolution
/// scene.
bool gainExperience(DetailPetInfo& pet, float gain);

/// From a card or a packaging. It counts in whole numbers, takes more than what is missing to give the level, and
/// makes an adult at once.
bool gainScanExperience(DetailPetInfo& pet, float gain);

}  // namespace rz::castle
