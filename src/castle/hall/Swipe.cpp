/*
 * Turns a press that begins off the interface into a one-frame swipe flag, as soon as the drag
 * exceeds rangeSwipe.
 */
#include "castle/hall/Swipe.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Interface.h"

namespace rz::castle {

void Swipe::update() {
    const Touch& pointer = input().pointer();
    swipeLeft = swipeRight = swipeUp = swipeDown = false;
    tap = pointer.pressed && !ui().holdsPointer();
    isDragging = tap || (isDragging && pointer.held);

    const Vec2 swipeDelta = (pointer.position - pointer.start) / screen().pixelsPerUnit();
    if (!isDragging || glm::length(swipeDelta) <= rangeSwipe) return;
    // Ends the drag, so the rest of this press raises no more flags.
    isDragging = false;
    // The longer axis decides: {-80, 30} is a swipe left.
    if (std::abs(swipeDelta.x) > std::abs(swipeDelta.y))
        (swipeDelta.x < 0 ? swipeLeft : swipeRight) = true;
    else
        (swipeDelta.y < 0 ? swipeDown : swipeUp) = true;
}

}  // namespace rz::castle
