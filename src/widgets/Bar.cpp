/*
 * Each frame lateUpdate eases `shown_` towards `value`, and arrange turns it into the filling's
 * width.
 */
#include "widgets/Bar.h"

#include "engine/core/Time.h"
#include "widgets/Basics.h"

namespace rz {

Bar::Bar(Color color, float value)
    : Plate({.color = theme().ink.withAlpha(0.55f), .corner = 100}),
      value(value),
      filling_(addPlate(*this, {}, {.color = color, .corner = 100, .gloss = true})),
      shown_(value) {}

void Bar::lateUpdate() {
    constexpr float briskness = 12;
    if (std::exchange(fresh_, false)) snap();
    // Putting the frame time in the exponent keeps the glide equally fast at any frame rate: 1/60
    // s leaves exp(-0.2), about 82%, of the distance.
    shown_ = glm::mix(value, shown_, std::exp(-briskness * gameTime().realDelta()));
}

void Bar::arrange() {
    const float rim = std::clamp(size().y * 0.13f, 1.5f, 5.f);
    const Vec2 room = size() - 2 * rim;
    const float width = clamp01(shown_) * room.x;
    // Too short to be a pill, the filling shrinks as a dot.
    filling_->layout = at(Anchor::Left, {rim, 0}, {width, std::min(room.y, width)});
}

}  // namespace rz
