/*
 * Moves a widget with the touch that holds it, from onPress() through onDrag() to onRelease(), and
 * flies it back to local position zero, its place of rest, when the drop is refused.
 */
#include "widgets/DragItem.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"

namespace rz {

void DragItem::flyBack() {
    flight_.stop();
    flight_ = run(moveTo(node(), {}, {0.3f, Ease::OutBack, true}));
}

void DragItem::onDisable() {
    if (carried_ || flight_.running()) node().localPosition = {};
    carried_ = false;
    swell = 1;
}

void DragItem::onPress(const Touch& touch) {
    if (locked) return;
    flight_.stop();
    carried_ = true;
    swell = 1.15f;
    // Where on the item it was gripped, so that its middle does not jump to the finger.
    grip_ = parent()->toLocal(touch.position) - Vec2(node().localPosition);
    playSound("sound/tap");
    if (onPickUp) onPickUp();
}

void DragItem::onDrag(const Touch& touch) {
    if (!carried_ || locked) return;
    node().localPosition = {parent()->toLocal(touch.position) - grip_, 0};
    if (onMove) onMove();
}

void DragItem::onRelease(const Touch&, bool) {
    if (!std::exchange(carried_, false)) return;
    swell = 1;
    if (!onDrop || !onDrop()) flyBack();
}

}  // namespace rz
