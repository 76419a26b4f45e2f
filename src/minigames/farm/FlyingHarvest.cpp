/*
 * Lends pictures from a fixed pool of sixteen; each flies from a slot to the granary, then is
 * hidden and goes back into the queue.
 */
#include "minigames/farm/FlyingHarvest.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "minigames/frame/Feedback.h"
#include "widgets/Basics.h"

namespace rz::farm {
namespace {

constexpr int maxItem = 16;
constexpr float spread = 40, minAnimDuration = 0.9f, maxAnimDuration = 1.3f, hop = 130;
constexpr Ease easeType = Ease::In;

}  // namespace

FlyingHarvest::FlyingHarvest(Widget& granary) : granary_(granary) {
    for (int i = 0; i < maxItem; ++i) {
        itemQueue_.emplace_back(addPicture(*this, centered({}, {84, 84}), {}));
        itemQueue_.back()->hide();
    }
}

void FlyingHarvest::AddItem(const Widget& from, PictureRef picture) {
    if (itemQueue_.empty()) return;
    const Ref<PictureBox> item = itemQueue_.front();
    itemQueue_.pop_front();
    item->picture = std::move(picture);
    run(fly(item, toLocal(from.screenRect().center()) + Vec2(decorRng().uniform(-spread, spread), 0)));
}

Routine FlyingHarvest::fly(Ref<PictureBox> item, Vec2 from) {
    item->show();
    co_await tween({decorRng().uniform(minAnimDuration, maxAnimDuration), Ease::Linear}, [&](float t) {
        // The root puts the top of the arc early, at t = 0.25, where the lift is 130 * 1 * 0.75 =
        // 97.5.
        const float arc = std::sin(std::sqrt(t) * pi);
        // Worked out anew at every step, so the flight still ends at the granary if that moves.
        const Vec2 place = glm::mix(from, toLocal(granary_->screenRect().center()), eased(easeType, t));
        item->node().localPosition = {place.x, place.y + hop * arc * (1 - t), 0};
        item->node().localRotation = turnAbout(axis::forward, 20 * std::sin(t * 4 * pi));
        item->swell = 0.6f + 0.6f * arc;
    });
    item->hide();
    // Returned only after it has landed, so no picture is in two flights at once.
    itemQueue_.push_back(item);
    playSound("sound/coin");
    minigames::bump(*granary_);
}

}  // namespace rz::farm
