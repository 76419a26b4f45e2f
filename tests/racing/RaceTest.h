/*
 * Runs a race without its screen: the fixture builds a scene with the saved record and the race
 * manager, and a recording display keeps what the race told its player. load() builds that scene
 * and calls StartGame and Persetujuan; start() goes on from there until the player's car is
 * racing. race(), laps() and player() go through static instances, so a test calls one of the two
 * first.
 */
#pragma once

#include "playtest/KeyDriver.h"
#include "racing/driver/CarPathFollow.h"
#include "racing/race/Game_Manager.h"
#include "racing/race/LapCounter.h"
#include "racing/race/PauseManager.h"
#include "racing/race/RaceContent.h"
#include "racing/race/RaceDisplay.h"
#include "racing/store/SavedScripts.h"
#include "shell/account/LoginState.h"
#include "shell/bus/TvNotificationCenter.h"
#include "shell/content/Assetbundle.h"
#include "support/EngineTest.h"

namespace rz::racing {

/// Remembers what a race last told its player.
struct RecordedDisplay : RaceDisplay {
    // Texts are joined in order, each closed by a semicolon: "3" and then "2" read "3;2;". Place
    // and lap keep only the latest text.
    void showCountdown(const std::string& text) override { countdown += text + ";"; }
    // The player's number is dropped, so with two humans the last call wins, whichever of them it
    // was for.
    void showPlace(int, const std::string& text) override { place = text; }
    void showLap(int, const std::string& text) override { lap = text; }
    void showWrongWay(int, bool shown) override { wrongWay = shown; }
    void showDamageNotice(int, bool shown) override { damageNotice = shown; }
    void showPitStop(bool shown) override { pitStop = shown; }
    void showPowerUp(const Gauge& gauge) override { powerUp = gauge; }
    void showAssistant(const Gauge& gauge) override { assistant = gauge; }
    void PertanyaanFunc() override { ++questions; }
    void Result() override { ++results; }

    std::string countdown, place, lap;
    bool wrongWay = false, damageNotice = false, pitStop = false;
    Gauge powerUp, assistant;
    int questions = 0, results = 0;
};

/// A race without its screen.
class RaceTest : public EngineTest {
protected:
    RaceTest() {
        addRaceContentKinds();
        _Assetbundle::useBakedContent();
    }
    ~RaceTest() override { world().kept().destroyChildren(); }

    void load(int trackNumber, int humans = 1) {
        // Every load begins with an empty record, so nothing shown in an earlier race of the same
        // test is left in it.
        display = std::nullopt;
        display.emplace();
        world().replaceScene("race", [&](Node& root) {
            root.make<SavedScripts>("SavedScripts");
            root.make<Game_Manager>("Game_Manager", RaceSetup{trackAt(trackNumber), trackNumber, humans});
        });
        frames(1);
        // race() dereferences the manager's instance, so the scene has to be made before this.
        race().StartGame();
        race().Persetujuan();
    }
    /// Up to the start signal.
    void start(int trackNumber = 0, int humans = 1) {
        // Frames then run one at a time, so the caller takes over at the first frame in which the
        // car is racing.
        load(trackNumber, humans);
        while (!player().racing()) frames(1);
    }

    /// The race at `stage`: the tracks in order, then the final on the last of them.
    static const TrackInfo& trackAt(int stage) { return allTracks()[std::min(stage, int(allTracks().size()) - 1)]; }
    // With five tracks, stage 4 gives the fifth track's key, and stage 5 gives the same key with "
    // final" added.
    static std::string raceName(int stage) {
        return trackAt(stage).key + (stage >= std::ssize(allTracks()) ? " final" : "");
    }

    static Game_Manager& race() { return *Game_Manager::instance; }
    static LapCounter& laps() { return *LapCounter::instance; }
    static CarController& player() { return race().carController(); }

    LoginState login;
    TvNotificationCenter messages;
    std::optional<RecordedDisplay> display;
};

}  // namespace rz::racing
