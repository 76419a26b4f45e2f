/*
 * Animates nodes from their update calls. The motions that run by themselves scale with the
 * elapsed time, so their pace does not hang on the frame rate, while the dragged background
 * follows the pointer. The bouncing object gets its direction from physics contacts and only
 * travels along it between them.
 */
#include "shell/behaviours/Motion.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"

namespace rz {

void AutoRotate::update() {
    const Quat turn = fromEuler(Vec3(RotateOnX, RotateOnY, RotateOnZ) * Speed * deltaTime());
    // The turn is multiplied on the right, so it goes about the node's own axes. Normalizing keeps
    // rounding errors from piling up over many frames.
    node().localRotation = glm::normalize(node().localRotation * turn);
}

// Multiplied on the left, so this turn goes about the world's axes.
void SimpleRotation::update() { node().setRotation(fromEuler(dir * speed * deltaTime()) * node().rotation()); }

void BouncingScript3D::start() {
    constexpr float widestSlant = 70;
    const auto either = [] { return decorRng().uniform(-1, 1); };
    direction_ = normalizedOrZero({either(), either(), either()});
    node().localRotation *= fromEuler(direction_);
    node().get<RigidBody>().contactBegan.connect(*this, [this, either](const auto& contact) {
        // The old direction is forgotten: the new one is the contact's normal, turned by a random
        // angle from -70 to 70 degrees.
        direction_ = turnAbout(Vec3(1), widestSlant * either()) * contact.normal;
    });
}

void BouncingScript3D::update() { node().setPosition(node().position() + direction_ * speed * deltaTime() / 2.f); }

// Wraps at 1 and keeps the remainder: 0.95 plus a step of 0.1 goes on at 0.05.
float CurveLoop::advance() { return curve(t = std::fmod(t + deltaTime() * speed, 1.f)); }

void SimpleScale::update() {
    if (!startAnimation) return;
    tmpTime_ = moveToward(tmpTime_, 1, deltaTime() * speed);
    node().localScale = {curveX_(tmpTime_), curveY_(tmpTime_), 1};
    // Cleared only after the scale for time 1 is set, so the end pose is reached exactly.
    startAnimation = tmpTime_ < 1;
}

void MoveBackGround::update() {
    const Touch& pointer = input().pointer();
    const Vec3 point = Camera::main()->toWorld(pointer.position, node().position().z);
    // Decided at the press alone, so a pointer that slides onto the collider later does not start
    // a drag.
    if (pointer.pressed) isDragging_ = !ui().holdsPointer() && node().get<Collider2D>().contains(point);
    isDragging_ &= pointer.held;
    if (isDragging_) node().setPosition(node().position() + node().right() * (point.x - node().position().x));
}

}  // namespace rz
