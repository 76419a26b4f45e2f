#pragma once

namespace rz::castle {

class ChoosePetManager {
public:
    /// The pet for the next minigame, as it was when it was chosen.
    static inline int ChosenPetID = 0, ChosenPetState = 0;
    static inline float ChosenPetHunger = 0, ChosenPetHappiness = 0, ChosenPetHygiene = 0;
};

}  // namespace rz::castle
