/*
 * Keeps a value in a bar and lays a thumb over it. Touches and keys go through change(), which
 * calls onChange, while setValue() called directly does not.
 */
#include "widgets/Slider.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "widgets/Basics.h"

namespace rz {

constexpr float thumbSide = 54;

Slider::Slider(float value)
    : bar_(add<Bar>("bar", band(Anchor::Center, 0, 28, thumbSide / 2), theme().frame, value)),
      thumb_(addPlate(*this, centered({}, {thumbSide, thumbSide + 4}),
                      {.color = palette::gold, .corner = 100, .lip = 4, .borderWidth = 5, .gloss = true})) {
    touchable = true;
}

void Slider::setValue(float value) {
    bar_->value = clamp01(value);
    bar_->snap();
}

void Slider::change(float to) {
    // Compared after clamping, so dragging on past an end does not report the same value again.
    if (locked() || clamp01(to) == value()) return;
    setValue(to);
    if (onChange) onChange(value());
}

void Slider::arrange() { thumb_->layout.anchor.x = value(); }

// Local x is zero in the middle: -100 on a bar of 400 gives 0.25.
void Slider::onDrag(const Touch& touch) { change(toLocal(touch.position).x / bar_->size().x + 0.5f); }

void Slider::onRelease(const Touch&, bool) {
    if (!locked()) playSound("sound/toggle");
}

bool Slider::onStep(IVec2 direction) {
    if (direction.x == 0) return false;
    change(value() + 0.1f * float(direction.x));
    playSound("sound/toggle");
    return true;
}

}  // namespace rz
