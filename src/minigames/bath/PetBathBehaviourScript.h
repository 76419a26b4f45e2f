#pragma once

#include "castle/pets/PetFigures.h"

namespace rz::bath {

/// The pet in the tub. Until one has been selected, nothing here has any effect.
class PetBathBehaviourScript : public Component {
public:
    Ref<castle::PetFigures> VisualPet;
    Ref<Animator> VisualAnimator;

    /// Lets that pet spring up out of the water, in its bath pose.
    void SelectPet(int i, int state);
    /// It squirms and giggles.
    void enjoyWash();
    void flinch();

private:
    void takeBathPose() { VisualAnimator->setInteger("PetActivity", int(castle::PetActivity::Bath)); }
};

}  // namespace rz::bath
