/*
 * Moves a wheel position gradually toward the pressed side, then scales it by the direction of
 * travel and by whether the car is moving, to give a signed share of the yaw rate.
 */
#include "racing/car/Steering.h"

#include "racing/car/Approach.h"
#include "racing/race/RaceTuning.h"

namespace rz::racing {
namespace {

constexpr float wheelRate = 6, centeringRate = 5;
constexpr float leastSteeringSpeed = 0.4f;
/// Reversing turns tighter, which gets a car off a rail.
constexpr float reverseFactor = 1 + 6 * 4 * physicsStep;

}  // namespace

void Steering::turnWheel(const Controls& controls, bool human, bool held, float rotationSpeed) {
    // For a human with right already taken, pressing left as well is refused and turnDirection
    // stays 1. For an AI, left wins when both are pressed.
    const auto takes = [&](bool pressed, int side) { return pressed && !(human && turnDirection == -side); };
    const int taken = takes(controls.left, -1) ? -1 : takes(controls.right, 1) ? 1 : 0;
    if (taken == 0 && held) return;
    turnDirection = taken;
    if (turnDirection == 0) {
        approach(btn_Rotation, 0, centeringRate);
        approach(ReachMaxRotation, 0, centeringRate);
        return;
    }
    approach(ReachMaxRotation, 1, rotationSpeed);
    approach(btn_Rotation, float(turnDirection), wheelRate * tuning().car.curveRotation(ReachMaxRotation));
}

float Steering::yawShare(float throttle, Vec3 localVelocity) {
    // With no throttle, the direction in which the car rolls decides.
    const bool reversing = throttle < 0 || (throttle == 0 && localVelocity.z < 0);
    approach(DirBackward_, reversing ? -1 : 1, reversing ? 3 : 7);
    approach(tmprotate, std::abs(localVelocity.z) < leastSteeringSpeed ? 0 : 1, 4);
    return (reversing ? reverseFactor : 1) * tmprotate * btn_Rotation * DirBackward_;
}

}  // namespace rz::racing
