/*
 * Runs the track page: a carousel of tracks beside either the time board or the choice of
 * difficulty. MainMenu holds the track on show, and browsing moves it and then calls showTrack,
 * which redraws whatever depends on the track, from the backdrop to the lock. The play button
 * starts an unlocked track and refuses a locked one, while a click on the lock itself goes through
 * ShowRewardedAd. Difficulty lives in the preferences and is read back from there whenever it is
 * shown.
 */
#include "racing_ui/kit/menu/UIButtons.h"

#include "engine/storage/Settings.h"
#include "racing/championship/championshipM.h"
#include "racing/garage/Era.h"
#include "racing_ui/Scenery.h"
#include "racing_ui/kit/GameMode.h"
#include "racing_ui/kit/ManageAudio.h"
#include "racing_ui/kit/UpdateSpriteScale.h"
#include "racing_ui/kit/menu/KitMenu.h"
#include "racing_ui/kit/menu/TimeBoardPanel.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

constexpr const char* difficultyKey = "DifficultyChoise";

struct Difficulty {
    const char *name, *picture;
    Color color;
};
constexpr std::array difficulties{Difficulty{"Easy", "prop/turtle", palette::green},
                                  Difficulty{"Medium", "prop/rabbit", palette::orange},
                                  Difficulty{"Expert", "prop/rocket", palette::red}};

// The result is used as an index into difficulties, so a stored value outside the range is pulled
// in: 7 becomes 2 and -1 becomes 0.
int storedDifficulty() { return std::clamp(prefs().getInt(difficultyKey), 0, int(difficulties.size()) - 1); }

constexpr float carouselX = -206;
// Shared by the time board and the difficulty panel, which can lie in the same spot because
// onEnable shows just one of them.
const Layout sidePanel = centered({428, -56}, {380, 540});

}  // namespace

UIButtons::UIButtons(KitMenu& menu) : menuManager(menu) {
    for (const Era& era : eras()) backgrounds_[era.look] = addScenery(*this, era.look);
    addHeader("Pilih Lintasan", menu.wayTo(menu_page::cars));
    addCarousel();
    firstFocus = addButton(*this, centered({carouselX, -280}, {320, 96}), {"Main", "ui/icon/play"},
                           [this] { LoadASceneWhenPlayIsPressed_MainMenu(); });
    leaderboard = add<TimeBoardPanel>("LeaderboardSystem", sidePanel);
    addDifficultyPanel();
}

void UIButtons::addCarousel() {
    Widget& carousel = addGroup("ScrollMenu_Manager", centered({carouselX, 40}, {820, 360}));
    S_LastScene = addCourseFrame(carousel, at(Anchor::Left, {}, {280, 200}));
    S_NextScene = addCourseFrame(carousel, at(Anchor::Right, {}, {280, 200}));
    // Added after its neighbours, which it overlaps: they leave 820 - 2 * 280 = 260 between them,
    // and this frame is 510 wide, so it covers 125 of each.
    S_CurrentScene = addCourseFrame(carousel, centered({}, {510, 352}));

    ButtonLock = S_CurrentScene->add<Button>("ButtonLock", fill(), [this] { ShowRewardedAd(); });
    // The focus passes the lock by. A player without a pointer still gets the refusal through the
    // play button.
    ButtonLock->focusable = false;
    ButtonLock->add<ColorBox>("shade", fill(), palette::navy.withAlpha(0.62f));
    sway(addPicture(*ButtonLock, centered({0, 44}, {150, 150}), "prop/locked"), {.rock = 5});
    addLabel(*ButtonLock, band(Anchor::Bottom, 24, 84, 30), "Menangkan kejuaraan sebelumnya untuk membuka!",
             outlinedText(30));

    Plate& sign = addPlate(carousel, at(Anchor::Bottom, {0, -76}, {460, 64}), pillPlate());
    TextTableName = addLabel(sign, fill({20, 4}), "", TextStyle{38}.onOneLine());
    addIconButton(carousel, "LastScene", at(Anchor::Left, {30, 0}, {92, 98}), "ui/icon/back", palette::orange,
                  [this] { LastScene(); });
    addIconButton(carousel, "NextScene", at(Anchor::Right, {-30, 0}, {92, 98}), "ui/icon/next", palette::orange,
                  [this] { NextScene(); });
}

void UIButtons::addDifficultyPanel() {
    difficultyPanel_ = addPlate(*this, sidePanel, panelPlate());
    addRibbon(*difficultyPanel_, at(Anchor::Top, {0, 28}, {300, 64}), "Kesulitan");
    addRays(*difficultyPanel_, centered({0, 80}, {320, 320}));
    difficultyPicture_ = sway(addPicture(*difficultyPanel_, centered({0, 84}, {190, 190}), {}), {.bob = 6, .rock = 3});
    addLabel(*difficultyPanel_, band(Anchor::Bottom, 136, 76, 30), "Seberapa cepat lawanmu?");
    difficulty_ = addButton(*difficultyPanel_, at(Anchor::Bottom, {0, 40}, {290, 88}), {"Difficulty", "ui/icon/retry"},
                            [this] { chooseDifficulty(); });
}

void UIButtons::onEnable() {
    // Decided at each opening, since the mode may have changed on an earlier page. The next line
    // reads the board's new state, so the order matters.
    leaderboard->show(gameModeIs(mode::timeTrial));
    difficultyPanel_->show(!leaderboard->shown());
    showTrack();
    showDifficulty();
    KitPage::onEnable();
}

void UIButtons::browse(int step) {
    obj_MainMenu.browse(step);
    showTrack();
    // The parent is the whole carousel, so the side frames, the sign and the arrows pop along with
    // the track.
    popIn(*S_CurrentScene->parent());
}

void UIButtons::showTrack() {
    const TrackInfo& track = trackOfScene(obj_MainMenu.scene());
    for (const auto& [era, background] : backgrounds_) background->show(era == track.era);
    // The neighbours wrap round, so the first track has the last one to its left.
    S_LastScene->picture = trackOfScene(obj_MainMenu.scene(-1)).picture();
    S_CurrentScene->picture = track.picture();
    S_NextScene->picture = trackOfScene(obj_MainMenu.scene(1)).picture();
    TextTableName->setText(track.name);
    ButtonLock->show(!isTrackUnlocked(obj_MainMenu.scene()));
    // Reads the lock just set above and must stay below it. Grey is only a look here: a press
    // still arrives and is answered with a refusal.
    firstFocus->grey = ButtonLock->shown();
    UIButtonUpdateLeaderboardSystem();
}

void UIButtons::UIButtonUpdateLeaderboardSystem() { leaderboard->UpdateLeaderboard(obj_MainMenu.scene()); }

void UIButtons::LoadASceneWhenPlayIsPressed_MainMenu() {
    if (isTrackUnlocked(obj_MainMenu.scene())) return menuManager.loading().VKT_LoadAScene(obj_MainMenu.scene());
    Unlock_A_Lock();
}

void UIButtons::Unlock_A_Lock() {
    log::info("Script your code to unlock this Scene");
    refuse();
}

/// The game shows no advertisements, so the reward comes only where the settings give it away.
void UIButtons::ShowRewardedAd() {
    log::info("Ads not ready rewardedVideo");
    if (settings().isOn("kit.free_tracks")) return F_Reward();
    refuse();
}

// The common answer to a locked track, whether play or the lock was pressed: a sound, and a pop of
// the lock to show the reason.
void UIButtons::refuse() {
    ManageAudio::instance->PlayASound(ManageAudio::lockedSound);
    popIn(*ButtonLock);
}

void UIButtons::F_Reward() {
    // Unlocking comes before showTrack, which asks for the lock state again and so takes the lock
    // and the grey away.
    unlockTrack(obj_MainMenu.scene());
    showTrack();
    sparkle(*S_CurrentScene);
}

void UIButtons::chooseDifficulty() {
    // Steps through the levels in a ring: from Expert, (2 + 1) % 3 gives 0, which is Easy.
    // Starting from the clamped value brings a stray stored number back into range with the first
    // press.
    prefs().setInt(difficultyKey, (storedDifficulty() + 1) % int(difficulties.size()));
    showDifficulty();
    popIn(*difficultyPicture_);
}

void UIButtons::showDifficulty() {
    const Difficulty& shown = difficulties[storedDifficulty()];
    difficulty_->label->setText(shown.name);
    difficulty_->plate->style.color = shown.color;
    difficultyPicture_->picture = shown.picture;
}

}  // namespace rz::racing
