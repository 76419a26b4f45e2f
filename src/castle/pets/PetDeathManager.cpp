/*
 * Keeps the dead pets in a queue and shows a notice for the first: the sad pet, and a card that
 * brings it back. The first entry stays in the queue while its notice is open; closing removes it
 * and calls up the next half a second later.
 */
#include "castle/pets/PetDeathManager.h"

#include "castle/cast/Cast.h"
#include "engine/audio/Audio.h"
#include "records/cards/CastleCards.h"

namespace rz::castle {
namespace {

/// Any of its cards brings the pet back; the first stands for them all.
std::string firstCardOf(int petID) {
    const auto cards = castleCards().scanRecords();
    const auto card = std::ranges::find_if(cards, [&](const ScanVariabelScript& each) {
        return !each.isPackaging && each.MarkerType == enumMarkerType::Pet && each.PetID == petID;
    });
    // Without such a card the picture's name is empty.
    return card == cards.end() ? std::string() : card->asset();
}

}  // namespace

PetDeathManager::PetDeathManager(PopupQueue& popups)
    : PetDeathPopUp(addNotice(popups, "PetDeathPopUp", "Oh, Tidak!", {}, "")),
      pictures_(addPicturePair(*PetDeathPopUp, "prop/camera-with-flash")) {
    PetDeathPopUp->addChoice({"Oke", "ui/icon/check"}, [this] { ClosePopupPetDied(); });
    PetDeathPopUp->addCloseButton([this] { ClosePopupPetDied(); });
}

void PetDeathManager::PetDeathNotificatoin() {
    if (opened || listPetDeathID.empty()) return;
    const int id = listPetDeathID.front();
    pictures_.before->picture = Character::pet(id).portrait(Character::Mood::Sad);
    pictures_.after->picture = firstCardOf(id);
    pictures_.namePet(id);
    PetDeathPopUp->text->setText("{0} Telah Mati \nAyo Scan Marker lagi untuk menghidupkan {0} Kembali", petKind(id));
    opened = true;
    PopupQueue::instance->showInTurn(*PetDeathPopUp);
    playSound("sound/lose");
}

void PetDeathManager::ClosePopupPetDied() {
    listPetDeathID.pop_front();
    opened = false;
    // If `forget` empties the list during this half second, the call finds nothing to show.
    if (!listPetDeathID.empty()) after(0.5f, [this] { PetDeathNotificatoin(); });
}

void PetDeathManager::forget(int petID) {
    // The one on screen stays until it is closed.
    const auto unshown = listPetDeathID.begin() + (opened ? 1 : 0);
    // With 2, 5, 2 listed and the first notice open, `forget(2)` leaves 2, 5; with none open it
    // leaves 5.
    listPetDeathID.erase(std::remove(unshown, listPetDeathID.end(), petID), listPetDeathID.end());
}

}  // namespace rz::castle
