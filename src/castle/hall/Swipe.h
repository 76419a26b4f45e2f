#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rz::castle {

/// Notices a swipe across the world behind the interface. One press gives at most one, and its flag lasts a frame.
class Swipe : public Component {
public:
    float rangeSwipe = 70;  ///< in canvas units
    bool tap = false, swipeLeft = false, swipeRight = false, swipeUp = false, swipeDown = false;

private:
    void update() override;

    bool isDragging = false;
};

}  // namespace rz::castle
