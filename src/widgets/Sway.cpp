/*
 * Drifts, bobs, rocks, pulses and spins a node by applying each frame's change to whatever
 * transform it has, so that other code can still move it.
 */
#include "widgets/Sway.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace rz {

Sway::Sway(SwayStyle style) : style(style), phase_(decorRng().uniform(0, 2 * pi)) {}

void Sway::update() {
    const float seconds = gameTime().realDelta();
    // Wrapped at two full turns, because the drift runs at half the phase and would jump if
    // wrapped at one.
    phase_ = std::fmod(phase_ + 2 * pi * seconds / style.period, 4 * pi);
    const Vec3 shift{style.drift * std::sin(phase_ / 2), style.bob * std::sin(phase_), 0};
    const float angle = style.rock * std::cos(phase_), scale = 1 + style.pulse * std::sin(phase_);

    node().localPosition += shift - std::exchange(shift_, shift);
    node().localScale *= scale / std::exchange(scale_, scale);
    const float turn = angle - std::exchange(angle_, angle) + style.spin * seconds;
    node().localRotation = glm::normalize(node().localRotation * turnAbout(axis::forward, turn));
}

}  // namespace rz
