#pragma once

#include <map>

#include "racing_ui/kit/KitPage.h"
#include "racing_ui/kit/menu/MainMenu.h"

namespace rz::racing {

class KitMenu;
class TimeBoardPanel;

/// The track page: a carousel over the table, with the time board for a time trial and the difficulty otherwise.
class UIButtons : public KitPage {
public:
    explicit UIButtons(KitMenu& menu);

private:
    void onEnable() override;

    void addCarousel();
    void addDifficultyPanel();
    void browse(int step);
    void LastScene() { browse(-1); }
    void NextScene() { browse(1); }
    void showTrack();
    void UIButtonUpdateLeaderboardSystem();
    void LoadASceneWhenPlayIsPressed_MainMenu();
    void Unlock_A_Lock();
    void ShowRewardedAd();
    /// A locked track says no: its padlock rattles.
    void refuse();
    void F_Reward();
    void chooseDifficulty();
    void showDifficulty();

    KitMenu& menuManager;
    MainMenu obj_MainMenu;
    std::map<std::string, Ref<Widget>> backgrounds_;  ///< by era
    Ref<PictureBox> S_LastScene, S_CurrentScene, S_NextScene, difficultyPicture_;
    Ref<Label> TextTableName;
    Ref<Button> ButtonLock, difficulty_;
    Ref<Widget> difficultyPanel_;
    Ref<TimeBoardPanel> leaderboard;
};

}  // namespace rz::racing
