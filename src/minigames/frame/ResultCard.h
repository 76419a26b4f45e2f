#pragma once

#include "widgets/Bar.h"
#include "widgets/Popup.h"

namespace rz::minigames {

/// The end of a minigame: whoever played on the left, what they earned on the right. Add its buttons with `addChoice`.
class ResultCard : public Popup {
public:
    ResultCard();

    Ref<PictureBox> hero;
    /// Room under the score for what only one game has to tell.
    Ref<Widget> details;

    /// A card without points encourages instead of celebrating.
    void setScore(std::string text, bool earnedPoints);
    void setReward(PictureRef icon, std::string text);
    /// `progress` toward the next level, 0 to 1.
    void setLevel(int level, float progress, bool risen);

private:
    void onEnable() override;

    Ref<Widget> confetti_, level_;
    std::vector<Ref<Widget>> stars_;
    Ref<Label> score_, reward_, levelText_;
    Ref<PictureBox> rewardIcon_;
    Ref<Bar> experience_;
    bool celebrates_ = false, levelRose_ = false;
};

}  // namespace rz::minigames
