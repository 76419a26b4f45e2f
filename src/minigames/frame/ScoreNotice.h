#pragma once

#include "minigames/frame/PetGameRules.h"
#include "widgets/Basics.h"

namespace rz::minigames {

/// Posts a minigame's score and tells how that goes, on a strip at the foot of the screen that blocks nothing:
/// `canvas.add<ScoreNotice>("popUpScoreSukses", fill())`, and later `SendScore(area, score)`.
class ScoreNotice : public Widget {
public:
    enum class Line { Sending, Success, Failure };

    explicit ScoreNotice(PostManner manner = {});

    /// A guest sends nothing and sees nothing.
    void SendScore(MinigameArea area, int score) { run(ieSendScore(area, score)); }
    void openPopUpScoreNotif(Line line, std::string text);

private:
    Routine ieSendScore(MinigameArea area, int score);

    PostManner manner_;
    Ref<Plate> strip_;
    Ref<PictureBox> icon_;
    Ref<Label> text_;
};

}  // namespace rz::minigames
