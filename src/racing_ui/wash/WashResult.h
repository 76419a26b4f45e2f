#pragma once

#include "widgets/Popup.h"

namespace rz::racing {

struct WashReward {
    int stars, score, exp;
};

/// The card that ends the wash. It may open before the wash is scored, and its ways on are locked until then.
class WashResult : public Popup {
public:
    /// `toSelfie` is what the way to the next track does.
    explicit WashResult(std::function<void()> toSelfie);

    /// Leaves only the way to the menu.
    void withholdNextTrack() const;
    void present(WashReward reward);

private:
    Label& addFigure(const char* name, float x, const char* icon, const char* caption);

    Ref<Button> nextBtn, menuBtn;
    Ref<Label> scoreValuAfterRace, expValueAfterRace;
    Ref<PictureBox> mascot_;
};

}  // namespace rz::racing
