#pragma once

#include "castle/cast/Cast.h"
#include "castle/hall/ChoosePetManager.h"

namespace rz::minigames {

/// The pet that was picked in the hall, for its pictures.
inline castle::Character chosenPet() {
    return castle::Character::pet(castle::ChoosePetManager::ChosenPetID, castle::ChoosePetManager::ChosenPetState);
}

}  // namespace rz::minigames
