/*
 * Shows the pets as a row of buttons with the chosen one on a stage beside its stats, and hands
 * the choice to the minigame through static fields. Each onEnable() brings the buttons up to date
 * with the record, settles on a pet if one exists and runs ChoosePetToPlay(), the same method that
 * the buttons call. checkAdapet() then shows either the stats and the way on or the warning.
 */
#include "castle/hall/ChoosePetManager.h"

#include "castle/CastleContent.h"
#include "castle/flow/SceneTransitionAnimate.h"
#include "castle/pets/NeedBars.h"
#include "castle/pets/PetFigures.h"
#include "castle/pets/PetVoice.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/ui/CameraView.h"
#include "records/cards/CastleCards.h"
#include "widgets/Basics.h"
#include "widgets/Button.h"
#include "widgets/Celebration.h"

namespace rz::castle {

ChoosePetManager::ChoosePetManager(SceneTransitionAnimate& curtains) {
    addBackdrop(*this, "castle/backdrops/stage");
    addPicture(*this, centered({-250, -132}, {380, 140}), "castle/backdrops/podium");
    addTwinkle(*this, centered({-250, 60}, {520, 400}));
    addRibbon(*this, at(Anchor::Top, {0, -20}, {480, 80}), "Pilih Pet Kamu");
    TempatObject = add<CameraView>("Stage", centered({-250, 50}, {560, 460}));

    Plate& stats = addPlate(*this, centered({330, 78}, {440, 338}), panelPlate());
    PetStats = stats;
    uiPetName = addLabel(stats, band(Anchor::Top, -18, 58, 30), "", inkText(48).onOneLine());
    kind_ = addLabel(stats, band(Anchor::Top, -72, 32, 30), "", inkText(28).colored(palette::purple).onOneLine());
    level_ = addLabel(stats, band(Anchor::Top, -104, 28), "", inkText(22).colored(theme().secondary));
    bars_ = stats.add<NeedBars>("Needs", at(Anchor::Bottom, {0, 34}, {370, 162}), Vec2{370, 54}, true);
    // Where this leads is not decided here: ChangeScene() goes to the scene whose number is in
    // InteractScript::ChosenScene.
    ButtonNext = addButton(*this, centered({330, -146}, {300, 92}), {"Main", "ui/icon/play"},
                           [&curtains] { curtains.ChangeScene(); });
    PetWarning =
        addLabel(*this, centered({}, {760, 160}), "Kamu belum punya pet.\nAyo scan kartu pet dulu!", outlinedText(44));

    Grid& row = addGrid(*this, at(Anchor::Bottom, {0, 18}, {}), Grid::oneRow, {118, 124}, {16, 0});
    for (int id = 0; id < LumoraCastlePlayerData::petCount; ++id) {
        Button& button = addIconButton(row, std::to_string(id), centered({}, row.cell), Character::pet(id).avatar(),
                                       theme().paper, [this, id] { ChoosePetToPlay(id); });
        button.icon->layout = fill({4, 4}, {0, 6});
        ListPilihanPet.emplace_back(button);
    }
}

void ChoosePetManager::onEnable() {
    // Created on the first opening and kept for later ones.
    if (!listViewedpet) listViewedpet = createContent("VisualChoosePet", TempatObject->stage()).get<PetFigures>();
    // A pet may have died since the panel was last open.
    const auto& pets = store().PSD->ListDetailPet;
    // Has to come before the loop, which fills only an empty choice, with the first existing pet:
    // if 2 and then 4 are left, it settles on 2.
    if (chosen_ && !pets[*chosen_].PetExist) chosen_.reset();
    for (const DetailPetInfo& pet : pets) {
        Button& button = *ListPilihanPet.at(pet.PetID);
        button.setLocked(!pet.PetExist);
        button.icon->picture = Character::pet(pet.PetID, pet.PetState).avatar();
        if (pet.PetExist && !chosen_) chosen_ = pet.PetID;
    }
    // Runs for an unchanged choice too, since the pet's needs and state may have changed since
    // they were copied.
    if (chosen_) ChoosePetToPlay(*chosen_);
    checkAdapet();
}

void ChoosePetManager::checkAdapet() {
    for (const auto& part : {PetStats, ButtonNext}) part->show(chosen_.has_value());
    PetWarning->show(!chosen_);
}

void ChoosePetManager::ChoosePetToPlay(int petId) {
    const DetailPetInfo& pet = store().PSD->ListDetailPet.at(petId);
    chosen_ = ChosenPetID = petId;
    ChosenPetState = pet.PetState;
    ChosenPetHunger = pet.petHunger;
    ChosenPetHappiness = pet.petHappiness;
    ChosenPetHygiene = pet.petHygiene;

    uiPetName->setText(pet.PetName);
    kind_->setText(petKind(petId));
    level_->setText("Level {}", pet.PetLVL);
    bars_->showNeedsOf(pet);
    for (int id = 0; id < std::ssize(ListPilihanPet); ++id)
        ListPilihanPet[id]->plate->style.color = id == petId ? palette::gold : theme().paper;

    // An adult is viewed from 1.2 times as far: the camera goes from 4.2 to 5.04 back and from 1.5
    // to 1.8 up, and its target rises from 0.78 to 0.936.
    const float nearness = pet.PetState == DetailPetInfo::adult ? 1.2f : 1;
    TempatObject->aim(Vec3(0, 1.5f, -4.2f) * nearness, Vec3(0, 0.78f, 0) * nearness);
    listViewedpet->show(petId, pet.PetState).animator().play("signature");
    speak(pet, "sound/pet-hello");
}

void ChoosePetManager::RemoveListener() {
    // onEnable() updates the buttons but does not set their handlers again, so the effect lasts as
    // long as the panel.
    for (const Ref<Button>& button : ListPilihanPet) button->onClick = {};
}

}  // namespace rz::castle
