/*
 * Swaps the world's gravity and the body's drag for a loop's own pull, and puts both back on
 * leaving. The stored source doubles as the sign that the car is inside, and each physics step
 * pulls by that source's type until leave() is called or the car strays too far.
 */
#include "racing/car/cupgBody.h"

#include "engine/core/Time.h"
#include "racing/car/Turn.h"
#include "racing/race/PauseManager.h"

namespace rz::racing {
namespace {

/// A car this much farther from the centre than the entry is has backed out of the loop.
constexpr float backedOutMargin = 1.5f;
constexpr float turningRate = 50;

}  // namespace

void cupgBody::enter(const cupgManager& source) {
    // Entering again while inside must change nothing, or the saved drag would be replaced by the
    // 0 set here.
    if (cm) return;
    cm = &source;
    body_.useGravity = false;
    dragdef = std::exchange(body_.drag, 0);
    body_.addForce(InitForce * cm->gravity);
}

void cupgBody::leave() {
    if (!std::exchange(cm, nullptr)) return;
    body_.useGravity = true;
    body_.drag = dragdef;
}

void cupgBody::pullToward(Vec3 point, float acceleration) {
    body_.addForce(normalizedOrZero(point - node().position()) * acceleration * body_.mass());
}

void cupgBody::fixedUpdate() {
    if (!cm || racePaused()) return;
    // With the entry 4 from the centre, the car is let go beyond 5.5.
    const float reach = glm::distance(cm->gDir(), cm->loop.entry.pose.position) + backedOutMargin;
    if (glm::distance(cm->gDir(), node().position()) > reach) return leave();

    // This type uses gDir() as a vector to push along; the others use it as a point.
    if (cm->gravityType == gType::Standart)
        return body_.addForce(cm->gDir() * cm->gravity * body_.mass() * timeInAir * timeInAir);
    pullToward(cm->gDir(), cm->gravity);
    if (cm->gravityType == gType::FauxWithRotation) turnSideOutward();
}

void cupgBody::turnSideOutward() {
    const Quat turn = turnBetween(node().right(), normalizedOrZero(node().position() - cm->gDir()));
    node().setRotation(glm::slerp(node().rotation(), turn * node().rotation(), clamp01(turningRate * physicsStep)));
}

}  // namespace rz::racing
