/*
 * Makes three stars hop one after another in real time.
 */
#include "widgets/Waiting.h"

#include "engine/core/Time.h"
#include "widgets/Basics.h"

namespace rz {

Waiting::Waiting(std::string message)
    : text(addLabel(*this, centered({0, -70}, {660, 100}), std::move(message), outlinedText(36))) {
    for (const float x : {-90.f, 0.f, 90.f})
        stars_.emplace_back(addPicture(*this, centered({x, 20}, {76, 76}), "prop/star"));
}

void Waiting::update() {
    float phase = float(std::fmod(gameTime().realNow() * 7, 2 * pi));
    for (const Ref<Widget>& star : stars_) {
        // `max` keeps a star down for half of its cycle; the next one lags by 0.9 radians, about
        // 0.13 seconds at 7 radians a second.
        star->node().localPosition.y = 44 * std::max(0.f, std::sin(phase));
        phase -= 0.9f;
    }
}

}  // namespace rz
