/*
 * Moves camera nodes by touch, a step on each update, and stands still while the interface holds
 * the pointer. Panning compares the origins of rays through the pointer, scrolling compares the
 * points where such rays meet a plane, and swiping uses the pointer's movement in pixels alone.
 */
#include "shell/behaviours/CameraMoves.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Interface.h"

namespace rz {

void PanScreen::update() {
    const Touch& pointer = input().pointer();
    if (!pointer.held || ui().holdsPointer()) return;
    const Vec3 point = node().get<Camera>().rayThrough(pointer.position).origin;
    if (pointer.pressed) touchStart_ = point;

    // touchStart_ stays fixed for the whole drag. The camera's own movement shifts the new point
    // back towards it, so only the remaining difference is applied. The factor (1, 0, 1) drops the
    // vertical part.
    const Vec3 moved = node().position() + (touchStart_ - point) * Vec3(1, 0, 1);
    node().setPosition(CameraPosition = {glm::clamp(Vec2(moved), limits_.min, limits_.max), moved.z});
    prefs().setFloat("CameraPosition", node().localPosition.x);
}

void CameraSwipeManager::update() {
    const Touch& pointer = input().pointer();
    if (!pointer.held || ui().holdsPointer()) return;
    // A still finger has no delta and leaves the last turn in place for the line below to repeat.
    // At 0.1 degrees a pixel, a delta of 30 turns the view by 3 degrees on each update.
    if (pointer.delta != Vec2{}) rotationY_ = turnAbout(axis::up, pointer.delta.x * rotateSpeed);
    node().setRotation(rotationY_ * node().rotation());
}

void ScrollCamera::update() {
    constexpr float largestZoom = 10;
    const std::vector<Touch>& touches = input().touches();
    if (touches.empty() || ui().holdsPointer()) return;
    const auto now = [&](int finger) { return planePoint(touches[finger].position); };
    const auto before = [&](int finger) { return planePoint(touches[finger].position - touches[finger].delta); };

    if (const auto from = before(0), to = now(0); from && to) node().setPosition(node().position() + *from - *to);
    if (touches.size() < 2) return;

    // Measured afresh, because the drag above has just moved the camera.
    const auto p1 = now(0), p2 = now(1), q1 = before(0), q2 = before(1);
    if (!p1 || !p2 || !q1 || !q2) return;
    const float zoom = glm::distance(*p1, *p2) / glm::distance(*q1, *q2);
    // Written so that NaN fails too, as when both earlier points coincide and so do the new ones.
    // Infinity and jumps above the limit are dropped as well.
    if (!(zoom > 0 && zoom <= largestZoom)) return;

    const Quat turn =
        rotate_ && q2 != p2 ? turnAbout(plane_->up(), signedAngle(*p2 - *p1, *q2 - *q1, plane_->up())) : Quat{};
    // The first finger's point is the fixed centre. Fingers going from 2 to 4 units apart give a
    // zoom of 2, which brings a camera 10 units from that point to 5.
    node().setPosition(*p1 + turn * (node().position() - *p1) / zoom);
    node().setRotation(turn * node().rotation());
}

std::optional<Vec3> ScrollCamera::planePoint(Vec2 screenPoint) const {
    const Ray ray = node().get<Camera>().rayThrough(screenPoint);
    const float distance =
        glm::dot(plane_->position() - ray.origin, plane_->up()) / glm::dot(ray.direction, plane_->up());
    // A ray parallel to the plane divides by zero and is not finite; a negative distance means the
    // plane lies behind the ray.
    return std::isfinite(distance) && distance > 0 ? std::optional(ray.at(distance)) : std::nullopt;
}

}  // namespace rz
