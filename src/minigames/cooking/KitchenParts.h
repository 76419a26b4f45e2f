#pragma once

#include "engine/ui/ParticleView.h"
#include "widgets/Basics.h"
#include "widgets/DragItem.h"

// What the steps of a cooking share.

namespace rz::cooking {

/// Where the work is done, from the middle of the screen.
inline constexpr Vec2 workplace{0, -70};

/// Shows the visible part of a layer as large as fits in a square of that side.
Widget& addCropped(Widget& parent, Vec2 offset, float side, const PictureRef& layer);

/// Drops that fly up and fall back. Hidden until `splash` is called.
ParticleView& addSplash(Widget& parent, Vec2 offset);
void splash(ParticleView& drops, Color color);

/// A hand that shows a swipe from side to side.
Widget& addSwipeHint(Widget& parent, Vec2 offset);

/// Something on a saucer, to be dragged to the work and used once.
class DragBahan : public Widget {
public:
    static constexpr Vec2 usualSize{164, 156};

    /// A drop counts within `reach` of the target on both axes, if `take` then takes the item.
    DragBahan(std::string name, const PictureRef& picture, Widget& target, float reach, std::function<bool()> take);

    bool placed() const { return !item_->shown(); }

private:
    Ref<DragItem> item_;
};

/// A hand that shows the way from the next saucer to the work whenever the child hesitates.
class DragGuide : public Widget {
public:
    explicit DragGuide(std::vector<Ref<DragBahan>> items);

private:
    void onEnable() override { idleSeconds_ = 0; }
    void update() override;

    std::vector<Ref<DragBahan>> items_;
    Ref<Widget> hand_;
    float idleSeconds_ = 0;
};

}  // namespace rz::cooking
