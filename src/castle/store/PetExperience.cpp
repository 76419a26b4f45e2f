/*
 * Adds experience to a pet and raises its level when the threshold is reached, with one rule for
 * play and another for scans. Both work out what is missing, then either add the gain or hand the
 * surplus to a shared level-up step.
 */
#include "castle/store/PetExperience.h"

#include <cmath>

#include "engine/core/Log.h"
#include "shell/notices/AnalyticsEvents.h"

namespace rz::castle {
namespace {

void levelUp(DetailPetInfo& pet, float surplus) {
    pet.PetLVL += 1;
    pet.petExperience = surplus;
    AnalyticsEvents::SendLevelUp(int(pet.PetLVL), pet.PetName);
}

}  // namespace

// Level 1 needs 1000 and level 2 about 2322.7, which a scan rounds down to 2322.
float experienceNeeded(float level) { return std::pow(level, 1.2f) * ((level - 1) * 11 + 1000); }

bool gainExperience(DetailPetInfo& pet, float gain) {
    // After a large surplus this can be zero or negative, and then even a small gain gives the
    // next level. At level 1 with 900, a gain of 150 leaves level 2 with 50.
    const float missing = experienceNeeded(pet.PetLVL) - pet.petExperience;
    if (gain < missing) {
        pet.petExperience += gain;
        return false;
    }
    levelUp(pet, gain - missing);
    return true;
}

bool gainScanExperience(DetailPetInfo& pet, float gain) {
    const float needed = std::floor(experienceNeeded(pet.PetLVL));
    const float missing = needed - pet.petExperience;
    log::debug("Max XP needed : {}", needed);
    log::debug("{} dan {}", needed, missing);
    // A gain equal to what is missing fills the bar without raising the level; the next positive
    // gain does that.
    if (gain <= missing) {
        pet.petExperience += gain;
        return false;
    }
    levelUp(pet, std::floor(gain - missing));
    if (pet.PetLVL >= adultLevel) pet.PetState = DetailPetInfo::adult;
    return true;
}

}  // namespace rz::castle
