#pragma once

#include <map>

#include "racing/garage/Era.h"
#include "racing_ui/hub/Page.h"
#include "widgets/Popup.h"

namespace rz::racing {

/// The three eras. Each opens here, once the one before it is complete.
class EraPage : public Page {
public:
    explicit EraPage(Hub& hub);

private:
    void opened() override;
    /// A card stands `spread` of the room beside it left or right of the middle.
    void addCard(const Era& era, float spread);
    /// Opens the eras that have been earned, and returns the last of them.
    const Era* unlockEarned();
    Routine breakLock(Ref<Widget> lock);
    void ToggleStage(const Era& chosen);

    struct EraCard {
        Ref<Button> button;
        Ref<Widget> lock;
        Ref<Label> stars;
    };
    std::map<const Era*, EraCard> cards_;
    Ref<Notice> popupEra;
};

}  // namespace rz::racing
