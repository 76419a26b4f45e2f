#include "castle/pets/PetDeathManager.h"

#include "castle/cast/Cast.h"
#include "engine/audio/Audio.h"

namespace rz::castle {
namespace {

constexpr std::array petKinds{"Fire Bomb Bear", "Lightning Fast Cat", "Dragon",        "Mermaid",
                              "Ice Phoenix",    "Pinky Unicorn",      "Purply Unicorn"};

}  // namespace

PetDeathManager::PetDeathManager(PopupQueue& popups)
    : PetDeathPopUp(addNotice(popups, "PetDeathPopUp", "Oh, Tidak!", {}, "")) {
    PetDeathPopUp->addChoice({"Oke", "ui/icon/check"}, [this] { ClosePopupPetDied(); });
    PetDeathPopUp->addCloseButton([this] { ClosePopupPetDied(); });
}

void PetDeathManager::PetDeathNotificatoin() {
    if (opened || listPetDeathID.empty()) return;
    const int id = listPetDeathID.front();
    PetDeathPopUp->picture->picture = Character::pet(id).portrait(Character::Mood::Sad);
    PetDeathPopUp->text->setText("{0} Telah Mati \nAyo Scan Marker lagi untuk menghidupkan {0} Kembali",
                                 petKinds.at(id));
    opened = true;
    PopupQueue::instance->showInTurn(*PetDeathPopUp);
    playSound("sound/lose");
}

void PetDeathManager::ClosePopupPetDied() {
    listPetDeathID.pop_front();
    opened = false;
    if (!listPetDeathID.empty()) after(0.5f, [this] { PetDeathNotificatoin(); });
}

}  // namespace rz::castle
