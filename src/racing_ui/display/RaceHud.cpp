#include "racing_ui/display/RaceHud.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "racing/race/Game_Manager.h"
#include "racing/race/PowerUpStat.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/controls/MobileButtons.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"

namespace rz::racing {
namespace {

/// Escape presses it, but a pad's B does not: the player may be driving with that.
class PauseButton : public Button {
public:
    explicit PauseButton(std::function<void()> pause) : Button(std::move(pause)) {
        focusable = false;
        answersBack = true;
        addPicture(*this, fill(), "racing/display/pause");
    }

private:
    bool onBack() override { return input().key(Key::Escape).pressed && Button::onBack(); }
};

}  // namespace

Standing::Standing() {
    lap_ = addPill(*this, at(Anchor::Left, {96, 0}, {176, 52}), "prop/chequered-flag", "");
    medal_ = addPicture(*this, at(Anchor::Left, {}, {104, 104}), "racing/display/medal");
    place_ = addLabel(*medal_, centered({0, 2}, {80, 56}), "", outlinedText(40).onOneLine());
}

void Standing::showPlace(const std::string& text) {
    if (text == place_->text()) return;
    medal_->tint = medalColor(text.front() - '0');
    place_->setText(text);
    popIn(*place_);
}

void Standing::showLap(const std::string& text) {
    lap_->setText(text);
    popIn(*lap_);
}

RaceHud::RaceHud(const RaceSetup& setup, std::function<void()> pause) {
    effectBooster = add<BoostStreaks>("effectBooster", fill());
    effectBooster->hide();

    add<PauseButton>("Pause", at(Anchor::TopLeft, {20, -20}, {88, 92}), std::move(pause));
    standings.emplace_back(add<Standing>("Player1", at(Anchor::TopLeft, {124, -14}, {272, 104})));
    if (setup.humans > 1) addSecondPlayer(setup.splitScreenVertical);
    clock = addPill(*this, at(Anchor::Top, {0, -20}, {200, 52}), "prop/stopwatch", "");
    scoreIngameTxt = addPill(*this, at(Anchor::TopRight, {-20, -20}, {240, 56}), "prop/star", "");
    addSpeedometer();

    controls = add<MobileButtons>("Canvas_MobileButtons", fill());
    PUBtn = controls->add<GaugeButton>("PUBtn", at(Anchor::BottomRight, {-28, 232}, {124, 124}),
                                       listDeskripsiPowerUp().at(SavedScripts::PUSelected).icon, palette::gold,
                                       [] { Game_Manager::instance->PowerUp(); });
    AsistemDriverBtn =
        controls->add<GaugeButton>("AsistemDriverBtn", at(Anchor::BottomRight, {-186, 164}, {112, 112}), "prop/man",
                                   palette::green, [] { Game_Manager::instance->AssistanceAI(); });

    notifPitstop = addDamageNotice(*this);
    wrongWay = addWrongWaySign(*this);
    countdown = add<CountdownSign>("Countdown", fill());
    finishUI = addFinishBanner(*this);
}

void RaceHud::start() {
    PUBtn->show(SavedScripts::PUActivated);
    AsistemDriverBtn->show(UIScript::jumlahPapa > 0);
}

void RaceHud::addSecondPlayer(bool sideBySide) {
    constexpr float lineWidth = 8;
    add<ColorBox>("obj_LineSplitScreen",
                  sideBySide ? Layout{.size = {lineWidth, 0}, .stretch = {0, 1}} : band(Anchor::Center, 0, lineWidth),
                  palette::navy);
    const Vec2 size = standings[0]->layout.size;
    standings.emplace_back(
        add<Standing>("Player2", sideBySide ? at(Anchor::Top, {250, -14}, size) : at(Anchor::Left, {124, -66}, size)));
}

void RaceHud::addSpeedometer() {
    PictureBox& dial = addPicture(*this, at(Anchor::TopRight, {-28, -88}, {176, 120}), "racing/display/dial");
    needle_ = addPicture(dial, centered({0, -22}, {14, 132}), "racing/display/needle");
    speed_ = addLabel(dial, band(Anchor::Bottom, 4, 26, 20), "", TextStyle{22}.onOneLine());
}

void RaceHud::showSpeed(const std::string& text, float fill) {
    constexpr float sweepDegrees = 164, eagerness = 12;
    speed_->setText(text);
    Quat& needle = needle_->node().localRotation;
    needle = glm::slerp(needle, turnAbout(axis::forward, (0.5f - clamp01(fill)) * sweepDegrees),
                        clamp01(gameTime().realDelta() * eagerness));
}

}  // namespace rz::racing
