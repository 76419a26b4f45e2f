/*
 * Tracks how far round the circuit a car has come, and turns the car where steering alone would
 * not recover it. update() moves a progress point on as the car passes it, counting laps on the
 * way, and the target, the lag and the wrong-way test all rest on that distance. The physics step
 * turns a wedged or spun car toward the target and rights a tipped one.
 */
#include "racing/driver/CarPathFollow.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "racing/car/CarController.h"
#include "racing/car/CarRespawn.h"
#include "racing/car/Turn.h"
#include "racing/car/cupgBody.h"
#include "racing/race/PauseManager.h"
#include "racing/race/RaceLayers.h"

namespace rz::racing {
namespace {

constexpr float wrongWayAngle = 100, spunAngle = 80, tippedAngle = 27, rightedAngle = 20;
constexpr float wedgedSpeed = 0.8f, wedgedSeconds = 0.4f, unspinningRate = 0.5f, freeingRate = 3;
/// Farther away than this, a car that seems to have passed its route point is on another stretch of the road.
constexpr float passingReach = 3.5f;

// A quaternion and its negative are the same turn, so the absolute value keeps the result between
// 0 and 180. The minimum guards acos against a w that rounding has pushed past 1.
float angleOf(Quat turn) { return glm::degrees(2 * std::acos(std::min(std::abs(turn.w), 1.f))); }

}  // namespace

TrackPose CarPathFollow::target() const {
    // The position is taken at targetDistance() but the axes at the progress point, so a lane
    // offset runs along the sideways axis found there.
    return {track_.circuit().GetRoutePoint(targetDistance()).position,
            track_.circuit().GetRoutePoint(progressDistance).rotation};
}

float CarPathFollow::lag() const {
    const TrackPose progressPoint = track_.circuit().GetRoutePoint(progressDistance);
    // Counts only the distance along the route, not across it, and gives 0 for a car beyond the
    // point.
    return std::max(0.f, glm::dot(progressPoint.position - node().position(), progressPoint.forward()));
}

bool CarPathFollow::wrongWay() const {
    return !car_.b_AutoAcceleration && !car_.gravityBody.loop() &&
           angleOf(glm::conjugate(target().rotation) * node().rotation()) > wrongWayAngle;
}

void CarPathFollow::resumeAt(Vec3 position) {
    advance(track_.circuit().between(progressDistance, track_.circuit().distanceOf(position)));
}

void CarPathFollow::update() {
    if (car_.respawn.lifted()) return;
    const TrackPose progressPoint = track_.circuit().GetRoutePoint(progressDistance);
    const Vec3 fromPoint = node().position() - progressPoint.position;
    // A car 2 past the point moves it on by 1, so the point follows in shrinking steps.
    if (glm::dot(fromPoint, progressPoint.forward()) > 0 && glm::length(fromPoint) < passingReach)
        advance(glm::length(fromPoint) / 2);
}

void CarPathFollow::advance(float distance) {
    const float length = track_.circuit().Length();
    // On a circuit of 100, going 5 on from 98 gives one lap and a distance of 3. Going 5 back from
    // 2 gives -1 lap and 97, so the lap is taken off again.
    const float laps = std::floor((progressDistance + distance) / length);
    iLapCounter += int(laps);
    progressDistance += distance - laps * length;
}

void CarPathFollow::fixedUpdate() {
    // The loop check also protects gravity: alignWithSlope() sets useGravity on each run and would
    // switch on again what cupgBody::enter() switched off.
    if (racePaused() || car_.respawn.lifted() || car_.gravityBody.loop()) return;
    turnTowardTarget();
    alignWithSlope();
}

void CarPathFollow::turnTowardTarget() {
    const Vec3 goal = target().position;
    // A car that is driven against a rail has no speed to steer with, and a young driver does not think of reversing.
    const bool pushing = car_.racing() && car_.throttle.Input_Acceleration > 0 && car_.speed() < wedgedSpeed;
    // A single step without pushing starts the time over.
    wedgedFor_ = pushing ? wedgedFor_ + physicsStep : 0;
    const bool wedged = wedgedFor_ > wedgedSeconds;
    if (!wedged && std::abs(bearing(node(), goal)) <= spunAngle) return;
    // Without the height difference the car turns to a level heading and does not pitch toward a
    // higher or lower target.
    const Quat facing = lookRotation((goal - node().position()) * Vec3(1, 0, 1));
    node().setRotation(glm::slerp(node().rotation(), facing, (wedged ? freeingRate : unspinningRate) * physicsStep));
}

void CarPathFollow::alignWithSlope() {
    // Cast along the world's down, not the car's, so that a car on its side still finds the road
    // beneath it.
    const auto hit = physics().raycast({node().position(), -axis::up}, 50, Layers::of(layer::road));
    // With no road below, the turn is none, which ends any righting and leaves gravity on.
    const Quat slopeRotation = hit ? turnBetween(node().up(), hit->normal) : Quat();
    // Two thresholds stop it from flickering: righting starts above 27 degrees and lasts until 20,
    // so at 24 it goes on if begun but does not begin.
    fixCarRotation = angleOf(slopeRotation) > (fixCarRotation ? rightedAngle : tippedAngle);
    car_.body.useGravity = !fixCarRotation;
    if (fixCarRotation)
        node().setRotation(glm::slerp(node().rotation(), slopeRotation * node().rotation(), 7 * physicsStep));
}

float bearing(const Node& car, Vec3 point) {
    const Vec3 local = car.toLocal(point);
    // Measured from the nose: a point 1 ahead of it and 1 to the right gives 45, and one level
    // with it on the left gives -90.
    return glm::degrees(std::atan2(local.x, local.z - CarController::bodySize.z / 2));
}

}  // namespace rz::racing
