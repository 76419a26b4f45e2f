#pragma once

#include "castle/flow/SceneTransitionAnimate.h"
#include "castle/hall/PopupQueue.h"
#include "castle/pets/NoticePictures.h"

// The two ways in which a scene sends the first child pet of level 7 to grow up.
namespace rz::castle {

/// Asks first.
class PetEvoNotifiction : public Component {
public:
    PetEvoNotifiction(PopupQueue& popups, SceneTransitionAnimate& curtains);

private:
    void start() override { CheckPettoEvolve(); }
    void CheckPettoEvolve();
    void PetEvolveNotification(int petID);
    void ChangetoEvolveScene();

    Ref<Notice> PetEvolvePopUp;
    /// The child that it is and the adult that it will be.
    PicturePair growth_;
    Ref<SceneTransitionAnimate> TransitionAnimation;
};

/// Goes at once.
class NotifEvolution : public Component {
    void start() override { CekPetCanEvolution(); }
    static void CekPetCanEvolution();
};

/// The hall asks; if the family puts it off, its next visit does not ask again.
void addEvolutionCheck(Node& scene, PopupQueue& popups, SceneTransitionAnimate& curtains);

}  // namespace rz::castle
