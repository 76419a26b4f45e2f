/*
 * Supplies the small parts that the cooking stations share: cropped pictures, splashes, hint hands
 * and saucers to drag from. A DragBahan hides its item once the work has taken it, and DragGuide
 * reads that to point at the next saucer still full.
 */
#include "minigames/cooking/KitchenParts.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "minigames/cooking/Slicing.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::cooking {
namespace {

constexpr const char* handPicture = "prop/backhand-index-pointing-up";

}  // namespace

Widget& addCropped(Widget& parent, Vec2 offset, float side, const PictureRef& layer) {
    constexpr float mostEnlargement = 1.4f;
    // Starts inside out, so that the first point sets both corners.
    Rect visible{Vec2(1), Vec2(-1)};
    for (const Vec2& point : visiblePoints(*layer))
        visible = {glm::min(visible.min, point), glm::max(visible.max, point)};
    // The visible part as a fraction of the layer, with a margin of 0.03, turned into units.
    const Vec2 extent = (visible.size() + 0.03f) * layer->size();
    // Scales the whole layer so that the longer visible side fills the square. If 200 units of a
    // 400 unit layer are visible, a side of 124 gives a scale of 0.62 and a size of 248. Small
    // layers grow by 1.4 at most.
    const Vec2 size = layer->size() * std::min(side / std::max(extent.x, extent.y), mostEnlargement);

    Widget& frame = parent.addGroup("cropped", centered(offset, Vec2(side)));
    // Shifted so that the middle of the visible part, not of the layer, lies in the middle of the
    // frame.
    addPicture(frame, centered(-visible.center() * size, size), layer);
    return frame;
}

ParticleView& addSplash(Widget& parent, Vec2 offset) {
    auto& drops = parent.add<ParticleView>("splash", centered(offset, {}),
                                           ParticleStyle{.picture = "fx/dot",
                                                         .burst = 16,
                                                         .lifetime = {0.4f, 0.7f},
                                                         .size = {10, 24},
                                                         .growth = 0.5f,
                                                         .speed = {180, 460},
                                                         .spread = 70,
                                                         .area = {90, 30, 0},
                                                         .gravity = {0, -1100, 0}});
    drops.hide();
    return drops;
}

void splash(ParticleView& drops, Color color) {
    // Set ahead of the burst, so that the new drops take the colour of this item.
    drops.cloud.style.colors = {color, mix(color, white, 0.45f)};
    // The first splash shows the drops; they stay shown, so later ones ask for another burst.
    if (drops.shown())
        drops.burst();
    else
        drops.show();
}

Widget& addSwipeHint(Widget& parent, Vec2 offset) {
    return sway(addPicture(parent, centered(offset, {96, 96}), handPicture), {.drift = 170, .rock = 6, .period = 0.9f});
}

DragBahan::DragBahan(std::string name, const PictureRef& picture, Widget& target, float reach,
                     std::function<bool()> take) {
    addPicture(*this, fill(), "castle/kitchen/saucer");
    item_ = add<DragItem>(std::move(name), fill());
    sway(addCropped(*item_, {0, 4}, 124, picture), {.bob = 3, .rock = 3});
    item_->onPickUp = [this] {
        playSound("sound/pick");
        node().bringToFront();
    };
    item_->onDrop = [this, target = Ref<Widget>(target), reach, take = std::move(take)] {
        // Measured in the target's own units and on each axis, so the zone is a square: with a
        // reach of 100, (90, 90) counts and (110, 0) does not.
        const Vec2 off = glm::abs(target->toLocal(item_->screenRect().center()));
        // take() is asked last, so a drop out of reach cannot change the work.
        if (off.x > reach || off.y > reach || !take()) {
            playSound("sound/boing");
            return false;
        }
        // Hiding the item is what makes placed() true. The saucer stays behind, faded.
        item_->hide();
        opacity = 0.45f;
        sparkle(*target);
        return true;
    };
}

DragGuide::DragGuide(std::vector<Ref<DragBahan>> items)
    : items_(std::move(items)), hand_(addPicture(*this, centered({16, -52}, {96, 96}), handPicture)) {
    hand_->hide();
}

void DragGuide::update() {
    constexpr float patience = 2, roundSeconds = 1.8f;
    // Holding a finger down anywhere resets the wait, so the hand stays away while the child is
    // dragging.
    idleSeconds_ = input().pointer().held ? 0 : idleSeconds_ + deltaTime();
    // The first in the order of the list, whichever saucer the child tried last.
    const auto next = std::ranges::find_if(items_, [](const auto& item) { return !item->placed(); });
    hand_->show(next != items_.end() && idleSeconds_ > patience);
    // Past this line next points to an item, since the hand is not shown without one.
    if (!hand_->shown()) return;

    // It fades in on the saucer, travels through the middle half of the round, and fades out over the work.
    const float round = std::fmod(idleSeconds_ - patience, roundSeconds) / roundSeconds;
    // Stays 0 up to a quarter of the round, is 0.5 halfway and reaches 1 at three quarters.
    const float way = eased(Ease::InOut, clamp01(2 * round - 0.5f));
    hand_->node().localPosition = {glm::mix((*next)->layout.offset, workplace, way), 0};
    // Full after an eighth of the round, about 0.2 seconds, and fading over the last eighth.
    hand_->opacity = clamp01(8 * std::min(round, 1 - round));
}

}  // namespace rz::cooking
