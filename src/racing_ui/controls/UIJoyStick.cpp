/*
 * Turns a thumb's sideways position into held "Left" and "Right" controls. Press and drag go
 * through placeKnob, which stores the position and moves the picture, and then through steer,
 * which reads what was stored. The return after a release and the roll under a mouse wheel share
 * one routine handle, so a new press can stop either before the thumb takes over.
 */
#include "racing_ui/controls/UIJoyStick.h"

#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "racing_ui/controls/MobileButtons.h"
#include "widgets/Basics.h"

namespace rz::racing {
namespace {

constexpr float deadZone = 0.1f, fullLockDegrees = 60, returnSeconds = 0.07f, rollSeconds = 0.2f;

PictureBox& addKnobOnItsRail(Widget& joystick) {
    addPicture(joystick, centered({}, {340, 88}), "racing/display/joystick-rail");
    return addPicture(joystick, centered({}, {132, 132}), "racing/display/wheel");
}

}  // namespace

UIJoyStick::UIJoyStick() : target(addKnobOnItsRail(*this)) { touchable = true; }

void UIJoyStick::onPress(const Touch& touch) {
    return_.stop();
    onDrag(touch);
}

void UIJoyStick::onDrag(const Touch& touch) {
    const Vec2 reach = toLocal(touch.position);
    // Dividing by the longer of reach and radius keeps the result within -1 to 1 and avoids
    // dividing by zero at the centre. A thumb at (50, 0) gives 50 / 100 = 0.5, one at (300, 0)
    // gives 1, and one at (300, 400) gives 300 / 500 = 0.6.
    placeKnob(reach.x / std::max(glm::length(reach), ClampRadius));
    steer();
}

bool UIJoyStick::onWheel(float pixels) {
    // A roll in progress holds the position off zero, so further wheel steps are refused until the
    // knob is back.
    if (input().pointer().held || joyStickPosX != 0) return false;
    return_ = run(rollAndReturn(std::clamp(pixels / ClampRadius, -1.f, 1.f)));
    return true;
}

/// Only a thumb steers.
Routine UIJoyStick::rollAndReturn(float scroll) {
    co_await tween({rollSeconds, Ease::Out, true}, [&](float t) { placeKnob(scroll * t); });
    co_await tween({returnSeconds, Ease::Out, true}, [&](float t) { placeKnob(scroll * (1 - t)); });
}

void UIJoyStick::onDisable() {
    if (joyStickPosX == 0) return;
    placeKnob(0);
    // With the knob at zero this releases both controls, which would otherwise stay held after the
    // wheel is gone.
    steer();
}

Routine UIJoyStick::SpringPositionUpdate() {
    const float from = joyStickPosX;
    co_await tween({returnSeconds, Ease::Out, true}, [&](float t) { placeKnob(from * (1 - t)); });
    steer();
}

void UIJoyStick::placeKnob(float position) {
    joyStickPosX = position;
    target.node().localPosition.x = position * ClampRadius;
    target.node().localRotation = turnAbout(axis::forward, -position * fullLockDegrees);
}

void UIJoyStick::steer() const {
    holdControl("Right", joyStickPosX > deadZone);
    holdControl("Left", joyStickPosX < -deadZone);
}

}  // namespace rz::racing
