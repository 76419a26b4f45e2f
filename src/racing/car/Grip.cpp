/*
 * Resists a body's motion along its own axes and its spin with opposing force and torque, while
 * the wheel's position lowers or restores the sideways coefficient.
 */
#include "racing/car/Grip.h"

#include "racing/car/Approach.h"

namespace rz::racing {

void Grip::hold(RigidBody& body, float sideways) const {
    // Any stronger, and one step's force would reverse the velocity instead of stopping it.
    const float strongest = body.mass() / physicsStep;
    body.addLocalForce(-body.localVelocity() * glm::min(Vec3(CoeffZ * sideways, 1, Coeff) * BrakeForce, strongest));
}

void Grip::dampSpin(RigidBody& body) const { body.addTorque(-body.angularVelocity() * BrakeForce * 0.01f); }

void Grip::followWheel(float wheel) {
    if (std::abs(wheel) < 1) {
        approach(driftAngle_, 0, 100);
        approach(CoeffZ, refCoeffZ_Max, 10);
        return;
    }
    approach(driftAngle_, wheel * fullDrift, wheel > 0 ? 100 : 70);
    // The coefficient falls only once the angle has arrived at full drift, so a brief flick of the
    // wheel keeps its grip.
    if (driftAngle_ == wheel * fullDrift) approach(CoeffZ, refCoeffZ_Min, 40);
}

void Grip::settle() { approach(CoeffZ, CoeffZWhenCarIsSlow, 40); }

}  // namespace rz::racing
