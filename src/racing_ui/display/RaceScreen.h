#pragma once

#include "engine/ui/Widget.h"
#include "racing/race/RaceDisplay.h"

namespace rz::racing {

class LoadAScene;
class Menu_Manager;
class PitStopScreen;
class Quiz;
class RaceHud;
class TrackIntro;
struct RaceSetup;

/// Everything a track scene shows over the race. It passes what the race tells it on to the part that shows it.
class RaceScreen : public Widget, public RaceDisplay {
public:
    explicit RaceScreen(const RaceSetup& setup);

    void showTrackIntro() override;
    void showCountdown(const std::string& text) override;
    void showPlace(int slot, const std::string& text) override;
    void showLap(int slot, const std::string& text) override;
    void showClock(const std::string& text) override;
    void showSpeed(int slot, const std::string& text, float fill) override;
    void showWrongWay(int slot, bool shown) override;
    void showBoost(int slot, bool shown) override;
    void showDamageNotice(int slot, bool shown) override;
    void showPowerUp(const Gauge& gauge) override;
    void showAssistant(const Gauge& gauge) override;
    void UpdateScore() override;
    void PertanyaanFunc() override;
    void showPitStop(bool shown) override;
    void showFinish() override;
    void Result() override;

private:
    void start() override;

    void addPausePages();
    void watchKeysAndPads();
    void DisplayUIPauseMenu();
    void resume();
    void restart();
    void leave();

    int trackNumber;
    Ref<Menu_Manager> canvas_MainMenu;
    Ref<RaceHud> inGameUI;
    Ref<PitStopScreen> PitStopUI;
    Ref<Quiz> quiz_;
    Ref<TrackIntro> intro_;
    // Only in a race that the kit's menu has opened.
    Ref<LoadAScene> kitLoading_;
    int kitResultPage_ = 0;
};

}  // namespace rz::racing
