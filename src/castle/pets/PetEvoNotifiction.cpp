/*
 * Finds the first child pet that is ready to grow up and sends the family to the evolution scene,
 * either after a notice or at once. `selectReadyPet` serves both ways and leaves the pet's ID in
 * `visit()`, from which the evolution scene reads it. `addEvolutionCheck` picks the way by
 * `evolutionPutOff`, which the notice's close button sets.
 */
#include "castle/pets/PetEvoNotifiction.h"

#include "castle/CastleScenes.h"
#include "castle/CastleVisit.h"
#include "castle/cast/Cast.h"
#include "castle/store/PetExperience.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/scene/Scenes.h"

namespace rz::castle {
namespace {

/// Hands the first pet that is ready over to the evolution scene.
const DetailPetInfo* selectReadyPet() {
    for (const DetailPetInfo& pet : store().PSD->ListDetailPet) {
        // A child exactly at `adultLevel` is ready. When two are, the later one in the list waits
        // until the first is an adult.
        if (!pet.PetExist || pet.PetState != DetailPetInfo::child || pet.PetLVL < adultLevel) continue;
        visit().SelectedEvolvePet = pet.PetID;
        return &pet;
    }
    return nullptr;
}

}  // namespace

PetEvoNotifiction::PetEvoNotifiction(PopupQueue& popups, SceneTransitionAnimate& curtains)
    : PetEvolvePopUp(addNotice(popups, "PetEvolvePopUp", "Kabar Gembira!", {}, "")),
      growth_(addPicturePair(*PetEvolvePopUp, "prop/sparkles")),
      TransitionAnimation(curtains) {
    PetEvolvePopUp->addChoice({"Ubah", "prop/sparkles"}, [this] { ChangetoEvolveScene(); });
    PetEvolvePopUp->addCloseButton([] { visit().evolutionPutOff = true; });
}

void PetEvoNotifiction::CheckPettoEvolve() {
    if (const DetailPetInfo* pet = selectReadyPet()) PetEvolveNotification(pet->PetID);
}

void PetEvoNotifiction::ChangetoEvolveScene() { TransitionAnimation->leaveFor(scene::evolution.name, 0.6f); }

void PetEvoNotifiction::PetEvolveNotification(int petID) {
    growth_.before->picture = Character::pet(petID, DetailPetInfo::child).portrait(Character::Mood::Happy);
    growth_.after->picture = Character::pet(petID, DetailPetInfo::adult).portrait(Character::Mood::Wave);
    growth_.namePet(petID);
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
    // `exchange` clears the flag as it reads it: the visit after a postponement goes straight to
    // the scene, and the one after that asks again if a pet is ready.
    if (std::exchange(visit().evolutionPutOff, false))
        scene.make<NotifEvolution>("EvolutionCheck");
    else
        scene.make<PetEvoNotifiction>("EvolutionCheck", popups, curtains);
}

}  // namespace rz::castle
