/*
 * Moves the view one stop per swipe, against the finger: a swipe left leads to the area on the
 * right. update drops swipes while the hall is busy, moveCamera those that come mid-glide or would
 * leave the strip.
 */
#include "castle/hall/SwipeControl.h"

#include "castle/hall/HallLayout.h"
#include "castle/hall/PrincessMainMenuManager.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Prefs.h"

namespace rz::castle {
namespace {

Vec3 placeOf(int stop) { return {float(stop) * hall::areaWidth, 0, -10}; }

}  // namespace

void SwipeControl::update() {
    if (!swipeControls->swipeLeft && !swipeControls->swipeRight) return;
    if (IS->InteractSomething || hallController().OpenUI) return;
    IS->forgetPress();
    playSound("sound/swipe");
    moveCamera(swipeControls->swipeLeft ? Step::Right : Step::Left);
}

void SwipeControl::moveCamera(Step step) {
    const int stop = Tempat + int(step);
    if (ismoving || stop < 0 || stop >= hall::areaCount) return;
    // Set before the glide starts, since glide reads its goal from here.
    Tempat = stop;
    run(glide());
}

Routine SwipeControl::glide() {
    ismoving = true;
    co_await moveTo(node(), placeOf(Tempat), {1, Ease::Linear});
    ismoving = false;
    // Settles the view exactly on the stop and stores its position, which the glide itself does
    // not.
    jumpTo(Tempat);
}

void SwipeControl::jumpTo(int stop) {
    Tempat = stop;
    node().localPosition = placeOf(stop);
    prefs().setFloat("PosisiKamera", node().localPosition.x);
}

}  // namespace rz::castle
