/*
 * Gives small answers to what happens in a game by running short tweens on the widgets themselves,
 * so callers start them and go on. The clock functions build on these: ClockPill passes each new
 * time to hurryIfEnding(), which colours the digits, plays a sound and bumps the clock.
 */
#include "minigames/frame/Feedback.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"

namespace rz::minigames {
namespace {

constexpr int hurrySeconds = 10;

// Pops up within the first fifth, stays opaque for two thirds of the time and then fades. The
// label is made for this one flight and destroyed after it.
Routine riseAndGo(Ref<Label> label) {
    co_await tween({1.1f, Ease::Linear}, [&](float t) {
        label->node().localPosition.y = 90 * eased(Ease::Out, t);
        label->swell = eased(Ease::OutBack, clamp01(t * 5));
        label->opacity = clamp01((1 - t) * 3);
    });
    label->node().destroy();
}

}  // namespace

void floatText(Widget& parent, Vec2 screenPoint, std::string text, Color color, float size) {
    Label& label = addLabel(parent, centered(parent.toLocal(screenPoint), {560, size * 1.5f}), std::move(text),
                            outlinedText(size).colored(color));
    label.run(riseAndGo(label));
}

// Half a sine wave: it peaks at 1.22 midway and ends at 1, leaving no swell behind.
void bump(Widget& widget) {
    widget.run(tween({0.3f, Ease::Out, true}, [&widget](float t) { widget.swell = 1 + 0.22f * std::sin(t * pi); }));
}

void wobble(Widget& widget) {
    widget.run(tween({0.4f, Ease::Linear, true},
                     [&widget](float t) { widget.node().localPosition.x = 10 * (1 - t) * std::sin(t * 6 * pi); }));
}

void hurryIfEnding(Widget& clock, int secondsLeft, std::initializer_list<Label*> digits) {
    if (secondsLeft > hurrySeconds) return;
    for (Label* label : digits) label->style.color = rgb(0xff9a9a);
    playSound(secondsLeft == hurrySeconds ? "sound/hurry" : "sound/tick");
    bump(clock);
}

ClockPill::ClockPill() : label_(addPill(*this, centered({}, {200, 66}), "prop/alarm-clock", "")) {}

void ClockPill::setTime(int secondsLeft, std::string text) {
    // The same text returns early, so a caller may set the time every frame and still get one tick
    // for each change.
    if (text == label_->text()) return;
    label_->setText(std::move(text));
    hurryIfEnding(*this, secondsLeft, {&*label_});
}

}  // namespace rz::minigames
