/*
 * Stacks a gauge, a coloured ring, a swaying picture and a count into one button, and set then
 * copies a Gauge onto them, locking the button while it is not ready.
 */
#include "racing_ui/display/GaugeButton.h"

#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {

GaugeButton::GaugeButton(PictureRef picture, Color color, std::function<void()> onClick) : Button(std::move(onClick)) {
    focusable = false;
    addPicture(*this, fill(), "racing/display/gauge");
    ring_ = addPicture(*this, fill(), "racing/display/gauge-ring", color);
    icon = sway(addPicture(*this, {.stretch = Vec2(0.56f)}, std::move(picture)), {.rock = 5, .pulse = 0.04f});
    label = addLabel(*this, fill({14, 14}), "", outlinedText(44).onOneLine());
}

void GaugeButton::set(const Gauge& gauge) {
    // The exchange stores the new state and yields the old one, so the sparkle comes only on the
    // change from not ready to ready. Since ready_ starts as true, a gauge that is ready at the
    // first call does not sparkle.
    if (!std::exchange(ready_, gauge.ready) && gauge.ready && live()) sparkle(*this);
    // Only the picture turns grey: the ring and the count have to stay readable.
    setLocked(!gauge.ready);
    icon->grey = std::exchange(grey, false);
    ring_->sweep = gauge.fill;
    label->setText(gauge.text);
    label->style.color = gauge.urgent ? palette::red : white;
}

}  // namespace rz::racing
