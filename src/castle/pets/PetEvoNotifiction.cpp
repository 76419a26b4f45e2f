#include "castle/pets/PetEvoNotifiction.h"

#include "castle/CastleScenes.h"
#include "castle/CastleVisit.h"
#include "castle/cast/Cast.h"
#include "castle/store/PetExperience.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/scene/Scenes.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

/// Hands the first pet that is ready over to the evolution scene.
const DetailPetInfo* selectReadyPet() {
    for (const DetailPetInfo& pet : store().PSD->ListDetailPet) {
        if (!pet.PetExist || pet.PetState != DetailPetInfo::child || pet.PetLVL < adultLevel) continue;
        visit().SelectedEvolvePet = pet.PetID;
        return &pet;
    }
    return nullptr;
}

}  // namespace

PetEvoNotifiction::PetEvoNotifiction(PopupQueue& popups, SceneTransitionAnimate& curtains)
    : PetEvolvePopUp(addNotice(popups, "PetEvolvePopUp", "Kabar Gembira!", {}, "")), TransitionAnimation(curtains) {
    // The child that it is and the adult that it will be, where the notice's one picture would be.
    Widget& growth = PetEvolvePopUp->panel().addGroup("Growth", at(Anchor::Top, {0, -50}, {460, 152}));
    child_ = addPicture(growth, at(Anchor::Left, {}, {152, 152}), {});
    sway(addPicture(growth, centered({}, {84, 84}), "prop/sparkles"), {.rock = 8, .pulse = 0.1f, .period = 0.9f});
    adult_ = addPicture(growth, at(Anchor::Right, {}, {152, 152}), {});
    sway(*adult_, {.bob = 6, .period = 1.2f});
    addTwinkle(growth, fill());
    PetEvolvePopUp->picture->hide();
    PetEvolvePopUp->addChoice({"Ubah", "prop/sparkles"}, [this] { ChangetoEvolveScene(); });
    PetEvolvePopUp->addCloseButton([] { visit().evolutionPutOff = true; });
}

void PetEvoNotifiction::CheckPettoEvolve() {
    if (const DetailPetInfo* pet = selectReadyPet()) PetEvolveNotification(pet->PetID);
}

void PetEvoNotifiction::ChangetoEvolveScene() { TransitionAnimation->leaveFor(scene::evolution.name, 0.6f); }

void PetEvoNotifiction::PetEvolveNotification(int petID) {
    child_->picture = Character::pet(petID, DetailPetInfo::child).portrait(Character::Mood::Happy);
    adult_->picture = Character::pet(petID, DetailPetInfo::adult).portrait(Character::Mood::Wave);
    PetEvolvePopUp->text->setText("{0} Sudah Siap Untuk Berubah \nAyo Ubah {0} menjadi Dewasa",
                                  store().PSD->ListDetailPet.at(petID).PetName);
    PopupQueue::instance->showInTurn(*PetEvolvePopUp);
}

void NotifEvolution::CekPetCanEvolution() {
    const DetailPetInfo* pet = selectReadyPet();
    if (!pet) return;
    log::info("pet yang berubah = {}", pet->PetID);
    scenes().load(scene::evolution.name);
}

void addEvolutionCheck(Node& scene, PopupQueue& popups, SceneTransitionAnimate& curtains) {
    if (std::exchange(visit().evolutionPutOff, false))
        scene.make<NotifEvolution>("EvolutionCheck");
    else
        scene.make<PetEvoNotifiction>("EvolutionCheck", popups, curtains);
}

}  // namespace rz::castle
