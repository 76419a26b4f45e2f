#pragma once

#include <optional>

#include "engine/ui/Widget.h"

namespace rz {
class Button;
class CameraView;
class Label;
}  // namespace rz

namespace rz::castle {

class NeedBars;
class PetFigures;
class SceneTransitionAnimate;

/// The panel on which the child picks the pet for a minigame.
class ChoosePetManager : public Widget {
public:
    /// The pet for the next minigame, as it was when it was chosen.
    static inline int ChosenPetID = 0, ChosenPetState = 0;
    static inline float ChosenPetHunger = 0, ChosenPetHappiness = 0, ChosenPetHygiene = 0;

    explicit ChoosePetManager(SceneTransitionAnimate& curtains);

    void ChoosePetToPlay(int petId);
    /// From now on the pets' buttons do nothing, so the choice stays as it is.
    void RemoveListener();

private:
    void onEnable() override;
    /// Shows the way on, or the warning that there is no pet.
    void checkAdapet();

    std::vector<Ref<Button>> ListPilihanPet;
    Ref<CameraView> TempatObject;
    Ref<PetFigures> listViewedpet;
    Ref<Widget> PetStats, ButtonNext, PetWarning;
    Ref<Label> uiPetName, kind_, level_;
    Ref<NeedBars> bars_;
    std::optional<int> chosen_;
};

}  // namespace rz::castle
