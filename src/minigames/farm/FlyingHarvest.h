#pragma once

#include <deque>

#include "engine/ui/PictureBox.h"

namespace rz::farm {

/// Carries harvested things across the screen to the granary. It fills its parent and blocks nothing.
class FlyingHarvest : public Widget {
public:
    explicit FlyingHarvest(Widget& granary);

    /// With every item already in the air, nothing more is shown.
    void AddItem(const Widget& from, PictureRef picture);

private:
    Routine fly(Ref<PictureBox> item, Vec2 from);

    Ref<Widget> granary_;
    std::deque<Ref<PictureBox>> itemQueue_;
};

}  // namespace rz::farm
