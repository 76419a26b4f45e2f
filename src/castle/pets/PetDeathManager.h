#pragma once

#include <deque>

#include "castle/hall/PopupQueue.h"
#include "castle/pets/NoticePictures.h"

namespace rz::castle {

/// Tells of the pets that have died, one notice at a time.
class PetDeathManager : public Component {
public:
    explicit PetDeathManager(PopupQueue& popups);

    /// Oldest first.
    std::deque<int> listPetDeathID;

    /// Shows the first notice, unless one is showing.
    void PetDeathNotificatoin();
    void ClosePopupPetDied();
    /// The pet is back: a notice of its death that has not been shown yet is not shown.
    void forget(int petID);

private:
    Ref<Notice> PetDeathPopUp;
    /// The sad pet, and the card that brings it back.
    PicturePair pictures_;
    bool opened = false;
};

}  // namespace rz::castle
