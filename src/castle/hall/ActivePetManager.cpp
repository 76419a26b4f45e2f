/*
 * Makes a card for every pet id in advance and shows those of the pets that the record marks as
 * existing. Enabling the grid refreshes cards, portraits, needs and levels; after that each update
 * rewrites only needs and levels.
 */
#include "castle/hall/ActivePetManager.h"

#include "castle/cast/Cast.h"
#include "castle/store/PrincessSaveManager.h"
#include "widgets/Basics.h"

namespace rz::castle {

ActivePetManager::ActivePetManager() : Grid(oneRow, {172, 86}, {6, 0}) {
    // Cards are added in id order, so a PetID is also the index into ListAvatarPet.
    for (int id = 0; id < LumoraCastlePlayerData::petCount; ++id) {
        Plate& card = addPlate(*this, centered({}, cell), cardPlate(theme().paper));
        PictureBox& face = addPicture(card, at(Anchor::Left, {2, 6}, {76, 76}), {});
        auto& bars = card.add<NeedBars>("Needs", at(Anchor::Right, {-10, 3}, {86, 66}), Vec2{86, 22});
        Plate& medal = addPlate(card, at(Anchor::BottomLeft, {-2, -6}, {38, 34}), buttonPlate(palette::gold));
        ListAvatarPet.push_back({card, face, bars, addLabel(medal, fill({2, 0}, {0, 2}), "", outlinedText(22))});
    }
}

void ActivePetManager::ActivateListAvatar() {
    for (const DetailPetInfo& pet : store().PSD->ListDetailPet) {
        const Avatar& avatar = ListAvatarPet.at(pet.PetID);
        avatar.card->show(pet.PetExist);
        // The portrait depends on PetState, so a pet that changes state gets its new face at the
        // next ActivateListAvatar().
        if (pet.PetExist) avatar.face->picture = Character::pet(pet.PetID, pet.PetState).avatar();
    }
    ChangeStatus();
}

void ActivePetManager::ChangeStatus() {
    for (const DetailPetInfo& pet : store().PSD->ListDetailPet) {
        if (!pet.PetExist) continue;
        ListAvatarPet[pet.PetID].bars->showNeedsOf(pet);
        ListAvatarPet[pet.PetID].level->setText("{}", pet.PetLVL);
    }
}

}  // namespace rz::castle
