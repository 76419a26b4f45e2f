/*
 * Moves the walker relative to the camera, and lets the camera trail behind it after the frame's
 * movement is done.
 */
#include "workshop/prototypes/Lark.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "workshop/Bench.h"

namespace rz::workshop {

Vec3 LarkCharacterMo::direction() const {
    const Vec2 axes = directionAxes();
    // Only the camera's yaw is used, so looking down doesn't tilt the walk into the ground.
    return turnAbout(axis::up, toEuler(camera->rotation()).y) * Vec3(axes.x, 0, axes.y);
}

void LarkCharacterMo::update() { node().setPosition(node().position() + direction() * playerSpeed * deltaTime()); }

void LarkCharacterMo::RotateTowardMovementVector(Vec3 movement) {
    if (movement == Vec3(0)) return;
    // At 10 degrees a call, a turn of 35 takes four calls: 10, 10, 10 and 5.
    const float turn = std::clamp(signedAngle(node().forward(), movement, axis::up), -rotateSpeed, rotateSpeed);
    node().setRotation(turnAbout(axis::up, turn) * node().rotation());
}

void LarkCameraController::lateUpdate() {
    // The clamp keeps a long frame from overshooting: from 0.08 seconds on, the camera lands right
    // on its goal.
    node().setPosition(glm::mix(node().position(), Target->position() + offset, clamp01(smoothSpeed * deltaTime())));
    markPress();
}

void LarkCameraController::markPress() {
    const Touch& pointer = input().pointer();
    const int halfWidth = int(screen().size().x) / 2;
    if (pointer.position.x >= float(halfWidth)) return;
    if (pointer.pressed) {
        log::debug("{}", halfWidth);
        apakejk->layout.offset = screen().toCanvas(pointer.position);
        apakejk->show();
    }
    if (pointer.released) apakejk->hide();
}

}  // namespace rz::workshop
