/*
 * Lays out the race overlay: a DriverPanel for each human, one set of touch controls, the clock,
 * the score, the countdown and the finish banner. The constructor builds it all once, and
 * RaceScreen then updates it through the public references. The panels have to exist before the
 * controls, which are placed inside the first one. Whether the power-up and assistant buttons
 * appear is settled later, in start, from values kept in SavedScripts and UIScript.
 */
#include "racing_ui/display/RaceHud.h"

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "racing/race/Game_Manager.h"
#include "racing/race/PowerUpStat.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/controls/MobileButtons.h"
#include "widgets/Basics.h"
#include "widgets/Plate.h"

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

/// The race clock. Its last part, the thousandths, is smaller and paler, so that "07:250" reads as seven seconds and a
/// bit, and "1:02:500" as a minute and two seconds, not as minutes.
class ClockLabel : public Label {
public:
    explicit ClockLabel(float size) : Label("", {.size = size, .align = Anchor::Left, .wraps = false}) {}

private:
    static constexpr float fractionSize = 0.62f;

    void draw(const Brush& brush) override {
        // The cut is at the last colon, and the colon goes with the small part: "1:02:500" becomes
        // "1:02" and ":500". A text with no colon is drawn as a plain label.
        const auto cut = text().rfind(':');
        if (cut == std::string::npos) return Label::draw(brush);
        const std::u32string head = decodeUtf8(text().substr(0, cut)), tail = decodeUtf8(text().substr(cut));
        const float width = font().width(head) + font().width(tail) * fractionSize;
        // The width is measured for a text size of 1, with the tail counted at 0.62, so dividing
        // the room by it gives the largest size that fits. With a width of 5 and 100 units of
        // room, a style size of 26 shrinks to 20.
        const float textSize = std::min(style.size, size().x / width);
        // Starting half a capital's height below the middle centres the large digits; the tail
        // keeps the same y, so both parts stand on one baseline.
        Vec2 origin{rect().min.x, -Font::capitalHeight * textSize / 2};
        font().draw(brush.painter, brush.toClip,
                    {head, origin, textSize, brush.pixelsPerUnit, style.color.faded(brush.opacity), false});
        // The tail starts where the head ends, at the size really drawn and not at the style's
        // size.
        origin.x += font().width(head) * textSize;
        const Color pale = style.color.withAlpha(0.72f).faded(brush.opacity);
        font().draw(brush.painter, brush.toClip,
                    {tail, origin, textSize * fractionSize, brush.pixelsPerUnit, pale, false});
    }
};

/// The part of the screen in which a player's camera draws.
Layout viewOf(int slot, const RaceSetup& setup) {
    // The viewport is in fractions of the screen, and rounding its lower corner up tells which
    // edge the panel hangs from. A right half, from (0.5, 0) with size (0.5, 1), gets anchor (1,
    // 0) and stretch (0.5, 1); a full screen gets anchor (0, 0) and stretch (1, 1).
    const Rect view = setup.viewport(slot);
    return {.anchor = {std::ceil(view.min.x), std::ceil(view.min.y)}, .stretch = view.size()};
}

}  // namespace

RaceHud::RaceHud(const RaceSetup& setup, std::function<void()> pause) {
    addDrivers(setup);
    addControls(setup.humans > 1);
    add<PauseButton>("Pause", at(Anchor::TopLeft, {20, -20}, {88, 92}), std::move(pause));
    clock = addClock(at(Anchor::Top, {0, -20}, {200, 52}));
    scoreIngameTxt = addPill(*this, at(Anchor::TopRight, {-20, -20}, {216, 56}), "prop/star", "");
    countdown = add<CountdownSign>("Countdown", fill());
    finishUI = addFinishBanner(*this);
}

Label& RaceHud::addClock(Layout place) {
    Plate& pill = addPlate(*this, place, pillPlate());
    // The picture, the text size and the insets all follow from the pill's height, so the clock
    // can be resized by its layout alone: a height of 52 gives a picture of 41.6 and text of 26.
    const float height = place.size.y;
    addPicture(pill, at(Anchor::Left, {height * 0.12f, 0}, Vec2(height * 0.8f)), "prop/stopwatch");
    return pill.add<ClockLabel>("Txt_Timer", fill({height * 0.7f, 4}, {height * 0.36f, 0}), height * 0.5f);
}

void RaceHud::start() {
    // Both buttons exist in every race, so other code can use their references without asking
    // whether they are shown.
    PUBtn->show(SavedScripts::PUActivated);
    AsistemDriverBtn->show(UIScript::jumlahPapa > 0);
}

void RaceHud::addDrivers(const RaceSetup& setup) {
    const bool split = setup.humans > 1, sideBySide = setup.splitScreenVertical;
    for (int slot = 0; slot < setup.humans; ++slot)
        drivers.emplace_back(
            add<DriverPanel>(fmt::format("Player{}", slot + 1), viewOf(slot, setup), split && sideBySide));
    // A single player needs no dividing line.
    if (!split) return;
    constexpr float lineWidth = 8;
    add<ColorBox>("obj_LineSplitScreen",
                  sideBySide ? Layout{.size = {lineWidth, 0}, .stretch = {0, 1}} : band(Anchor::Center, 0, lineWidth),
                  palette::navy);
}

/// They drive the first player's car, so on a split screen they shrink into that player's half.
void RaceHud::addControls(bool split) {
    constexpr float scale = 0.7f, pauseButtonRoom = 44;
    // The controls are laid out 1 / 0.7 times as large as the half and then scaled by 0.7, so they
    // fill it again. The 44 units taken off the height become 30.8 on screen; moving the centre
    // down by half of that, 15.4, keeps the bottom edge in place and leaves the whole gap at the
    // top.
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
