/*
 * Assembles everything shown during a race and passes the race's display calls on to the right
 * widget. The HUD, the pause pages and the kit's pages are pages of one Menu_Manager, while the
 * pit stop, the quiz and the track intro are widgets beside it. Keys, pads and the on-screen
 * button meet in the same pause and resume methods, which change the page and the PauseManager
 * together. When the race was started from the kit, kitLoading_ is set, and it decides how
 * restarting and leaving are done.
 */
#include "racing_ui/display/RaceScreen.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "racing/flow/SceneNames.h"
#include "racing/race/Game_Manager.h"
#include "racing/race/LapCounter.h"
#include "racing/race/PauseManager.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/controls/CheckForInputs.h"
#include "racing_ui/controls/SetupInputs.h"
#include "racing_ui/display/PausePage.h"
#include "racing_ui/display/Quiz.h"
#include "racing_ui/display/RaceHud.h"
#include "racing_ui/display/TrackIntro.h"
#include "racing_ui/display/TrackPages.h"
#include "racing_ui/kit/Canvas_TestMode.h"
#include "racing_ui/kit/GameMode.h"
#include "racing_ui/kit/KitRace.h"
#include "racing_ui/kit/LoadAScene.h"
#include "racing_ui/pit_stop/PitStopScreen.h"
#include "shell/scenes/ChangeScene.h"
#include "widgets/Celebration.h"

namespace rz::racing {

// Subtracting the start of the track list turns the found entry into its index, so the third track
// gives 2. That holds only while findTrack returns a pointer into that same list.
RaceScreen::RaceScreen(const RaceSetup& setup) : trackNumber(int(findTrack(setup.track.key) - allTracks().data())) {
    canvas_MainMenu = add<Menu_Manager>("Canvas_MainMenu", fill());
    inGameUI = canvas_MainMenu->addPage<RaceHud>(track_page::race, "inGameUI", setup, [this] { DisplayUIPauseMenu(); });
    if (settings().isOn("kit.test_mode")) inGameUI->add<Canvas_TestMode>("Canvas_TestMode", fill());
    addPausePages();
    // The loading page has to come first, because the finish pages are given a reference to it.
    if (cameFromKit()) {
        kitLoading_ = canvas_MainMenu->addPage<LoadAScene>(track_page::loading, "Loading", *canvas_MainMenu);
        kitResultPage_ = addKitFinishPages(*canvas_MainMenu, *kitLoading_);
    }
    PitStopUI = add<PitStopScreen>("PitStopUI", fill());
    quiz_ = add<Quiz>("Quiz", fill());
    intro_ = add<TrackIntro>("TrackIntro", fill(), setup, [this] { leave(); });
    watchKeysAndPads();
}

void RaceScreen::start() {
    canvas_MainMenu->GoToOtherPageWithHisNumber(track_page::race);
    UpdateScore();
}

void RaceScreen::addPausePages() {
    const PauseChoices choices{.resume = [this] { resume(); },
                               .restart = [this] { restart(); },
                               .remap = canvas_MainMenu->wayTo(track_page::inputs),
                               .leave = [this] { leave(); }};
    canvas_MainMenu->addPage<PausePage>(track_page::pause, "PausePage", choices);
    canvas_MainMenu->addPage<SetupInputs>(track_page::inputs, "Inputs", canvas_MainMenu->wayTo(track_page::pause));
    canvas_MainMenu->addPage<OnlinePausePage>(track_page::onlinePause, "OnlinePausePage", choices);
}

void RaceScreen::watchKeysAndPads() {
    auto& watcher = node().make<CheckForInputs>("Check_GamepadInputs");
    watcher.pausePressed.connect(*this, [this] {
        const int page = canvas_MainMenu->CurrentPage();
        // The same key closes either pause page. On other pages the request goes to
        // DisplayUIPauseMenu, which makes its own checks.
        if (page == track_page::pause || page == track_page::onlinePause) return resume();
        DisplayUIPauseMenu();
    });
    watcher.powerUpPressed.connect(*this, [this] {
        // A key or pad goes through the button itself, so it obeys the same lock as a tap: while
        // the gauge is not ready, nothing happens.
        if (inGameUI->PUBtn->live() && !inGameUI->PUBtn->locked()) inGameUI->PUBtn->click();
    });
}

void RaceScreen::DisplayUIPauseMenu() {
    // There is no pause menu while the HUD is not live, while the intro is showing, or while an
    // interruption such as the quiz is open.
    if (!inGameUI->live() || intro_->shown() || PauseManager::instance->interrupted()) return;
    // The online page opens without touching the PauseManager, so the race runs on behind it.
    if (gameModeIs(mode::online)) return canvas_MainMenu->GoToOtherPageWithHisNumber(track_page::onlinePause);
    canvas_MainMenu->GoToOtherPageWithHisNumber(track_page::pause);
    PauseManager::instance->PauseGame();
}

void RaceScreen::resume() {
    canvas_MainMenu->GoToOtherPageWithHisNumber(track_page::race);
    // PauseGame is the same call that paused the race, so it may be made here only if the player
    // did pause. After the online page, which never paused, an unchecked call would not resume
    // anything but pause the race.
    if (PauseManager::instance->pausedByPlayer()) PauseManager::instance->PauseGame();
}

void RaceScreen::restart() {
    // The kit reloads through its own loading page; otherwise the active scene is simply loaded
    // again.
    if (kitLoading_) return kitLoading_->ReloadAScene();
    scenes().load(scenes().activeName());
}

void RaceScreen::leave() {
    if (!kitLoading_) return ChangeScene::instance->ClickAsync(std::string(hubScene));
    // The intro can call leave as well, and it lies outside the menu's pages, so changing to the
    // loading page would not remove it.
    intro_->hide();
    kitLoading_->VKT_LoadMenuScene();
}

void RaceScreen::showTrackIntro() {
    // The HUD is made transparent and not hidden, and it stays so until the first showCountdown
    // brings it back.
    inGameUI->opacity = 0;
    intro_->open();
}

void RaceScreen::showCountdown(const std::string& text) {
    inGameUI->opacity = 1;
    inGameUI->countdown->announce(text);
}

// Slots count from 0 and exist only for human drivers. The at call throws std::out_of_range for
// any other slot, so callers must not pass a computer-driven car.
void RaceScreen::showPlace(int slot, const std::string& text) { inGameUI->drivers.at(slot)->showPlace(text); }
void RaceScreen::showLap(int slot, const std::string& text) { inGameUI->drivers.at(slot)->showLap(text); }
void RaceScreen::showClock(const std::string& text) { inGameUI->clock->setText(text); }
void RaceScreen::showSpeed(int slot, const std::string& text, float fill) {
    inGameUI->drivers.at(slot)->showSpeed(text, fill);
}
void RaceScreen::showWrongWay(int slot, bool shown) { inGameUI->drivers.at(slot)->wrongWay->show(shown); }
void RaceScreen::showBoost(int slot, bool shown) { inGameUI->drivers.at(slot)->effectBooster->show(shown); }
void RaceScreen::showDamageNotice(int slot, bool shown) { inGameUI->drivers.at(slot)->notifPitstop->show(shown); }
void RaceScreen::showPowerUp(const Gauge& gauge) { inGameUI->PUBtn->set(gauge); }
void RaceScreen::showAssistant(const Gauge& gauge) { inGameUI->AsistemDriverBtn->set(gauge); }
void RaceScreen::PertanyaanFunc() { quiz_->PertanyaanFunc(); }

void RaceScreen::UpdateScore() {
    inGameUI->scoreIngameTxt->setText("score {}", store().jumlahPoint);
    popIn(*inGameUI->scoreIngameTxt);
}

void RaceScreen::showPitStop(bool shown) {
    // The HUD and the pit stop take turns: showing one hides the other.
    inGameUI->show(!shown);
    PitStopUI->show(shown);
}

void RaceScreen::showFinish() {
    // The power-up and assistant buttons are children of the controls, so they go too. The damage
    // notices belong to the driver panels and have to be hidden one by one.
    inGameUI->controls->hide();
    for (const auto& driver : inGameUI->drivers) driver->notifPitstop->hide();
    popIn(*inGameUI->finishUI);
}

void RaceScreen::Result() {
    // A race from the kit ends on the kit's own page, whose number was kept when the pages were
    // added. Otherwise UIScript gets the track's index with the position and time of car 0.
    if (cameFromKit()) return canvas_MainMenu->GoToOtherPageWithHisNumber(kitResultPage_);
    inGameUI->hide();
    UIScript::instance->Result(trackNumber, LapCounter::instance->carPosition[0], LapCounter::instance->carTime[0]);
}

}  // namespace rz::racing
