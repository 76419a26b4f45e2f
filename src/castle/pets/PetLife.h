#pragma once

#include "records/LumoraCastlePlayerData.h"

// What time does to a pet's entry in the record. A need never goes below 0. The caller saves.
namespace rz::castle {

inline constexpr int tickSeconds = 300;

/// Lowers the needs for the whole five minutes since this pet's last tick on this device, and only once.
void Updatelife(DetailPetInfo& pet);
/// One step of the needs while the pet is in the hall.
void tickNeeds(DetailPetInfo& pet);
bool allNeedsSpent(const DetailPetInfo& pet);
/// Takes a dead pet out of the hall. A scan brings it back as a new child.
void resetStats(DetailPetInfo& pet);

}  // namespace rz::castle
