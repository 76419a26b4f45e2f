#pragma once

#include "engine/audio/Audio.h"
#include "records/LumoraCastlePlayerData.h"

namespace rz::castle {

/// Each pet has a voice of its own, which deepens when it grows up.
inline void speak(const DetailPetInfo& pet, std::string_view clip) {
    const float stage = pet.PetState == DetailPetInfo::adult ? 0.8f : 1.05f;
    playSound(clip, 1, stage + 0.03f * float(pet.PetID));
}

}  // namespace rz::castle
