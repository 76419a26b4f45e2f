#include "racing_ui/display/RaceHud.h"

#include "engine/input/Input.h"
#include "racing/race/Game_Manager.h"
#include "racing/race/PowerUpStat.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/controls/MobileButtons.h"
#include "widgets/Basics.h"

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

/// The part of the screen in which a player's camera draws.
Layout viewOf(int slot, const RaceSetup& setup) {
    const Rect view = setup.viewport(slot);
    return {.anchor = {std::ceil(view.min.x), std::ceil(view.min.y)}, .stretch = view.size()};
}

}  // namespace

RaceHud::RaceHud(const RaceSetup& setup, std::function<void()> pause) {
    addDrivers(setup);
    addControls(setup.humans > 1);
    add<PauseButton>("Pause", at(Anchor::TopLeft, {20, -20}, {88, 92}), std::move(pause));
    clock = addPill(*this, at(Anchor::Top, {0, -20}, {200, 52}), "prop/stopwatch", "");
    scoreIngameTxt = addPill(*this, at(Anchor::TopRight, {-20, -20}, {216, 56}), "prop/star", "");
    countdown = add<CountdownSign>("Countdown", fill());
    finishUI = addFinishBanner(*this);
}

void RaceHud::start() {
    PUBtn->show(SavedScripts::PUActivated);
    AsistemDriverBtn->show(UIScript::jumlahPapa > 0);
}

void RaceHud::addDrivers(const RaceSetup& setup) {
    const bool split = setup.humans > 1, sideBySide = setup.splitScreenVertical;
    for (int slot = 0; slot < setup.humans; ++slot)
        drivers.emplace_back(
            add<DriverPanel>(fmt::format("Player{}", slot + 1), viewOf(slot, setup), split && sideBySide));
    if (!split) return;
    constexpr float lineWidth = 8;
    add<ColorBox>("obj_LineSplitScreen",
                  sideBySide ? Layout{.size = {lineWidth, 0}, .stretch = {0, 1}} : band(Anchor::Center, 0, lineWidth),
                  palette::navy);
}

/// They drive the first player's car, so on a split screen they shrink into that player's half.
void RaceHud::addControls(bool split) {
    constexpr float scale = 0.7f, pauseButtonRoom = 44;
    const Layout shrunk{
        .offset = {0, -pauseButtonRoom * scale / 2}, .size = {0, -pauseButtonRoom}, .stretch = Vec2(1 / scale)};
    controls = drivers[0]->add<MobileButtons>("Canvas_MobileButtons", split ? shrunk : fill());
    if (split) controls->node().localScale = Vec3(scale);
    PUBtn = controls->add<GaugeButton>("PUBtn", at(Anchor::BottomRight, {-28, 232}, {124, 124}),
                                       listDeskripsiPowerUp().at(SavedScripts::PUSelected).icon, palette::gold,
                                       [] { Game_Manager::instance->PowerUp(); });
    AsistemDriverBtn = controls->add<GaugeButton>("AsistemDriverBtn", at(Anchor::BottomRight, {-186, 164}, {112, 112}),
                                                  "racing/vrumbo/papa-face", palette::green,
                                                  [] { Game_Manager::instance->AssistanceAI(); });
}

}  // namespace rz::racing
