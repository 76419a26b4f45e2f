#pragma once

#include "racing_ui/kit/KitPage.h"

namespace rz::racing {

/// After a time trial: the time, and the invitation to sign it.
class Congratulation : public KitPage {
public:
    Congratulation(std::function<void()> sign, std::function<void()> leave);

private:
    void onEnable() override;

    Ref<Label> time_;
};

/// Spells a name on a wheel of letters, and enters the run under it on this track's time board.
class LeaderboardSystem : public KitPage {
public:
    LeaderboardSystem(std::function<void()> back, std::function<void()> done);

private:
    void onEnable() override;

    void addWheel(Widget& panel);
    void turnWheel(int step);
    void Display_Letter();
    void InitPlayerScore();
    const std::string& PlayerName() const { return txt_PlayerName->text(); }
    char letterAt(int place) const;
    void AddLetter();
    void SupprLetter();
    void Validate() const;

    std::vector<Ref<Label>> txt_Center;
    Ref<Label> txt_PlayerName, txt_Leaderboard_Score;
    int cmpt = 0;  ///< the letter at the left end of the window
};

}  // namespace rz::racing
