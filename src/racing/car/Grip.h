#pragma once

#include "engine/physics/RigidBody.h"

namespace rz::racing {

/// The tyres: they resist sliding, and let go in a drift.
class Grip {
public:
    static constexpr float usualBrakeForce = 35;

    /// Multiplies all grip and the damping of spin.
    float BrakeForce = usualBrakeForce;

    /// `sideways` multiplies the grip across the car.
    void hold(RigidBody& body, float sideways) const;
    void dampSpin(RigidBody& body) const;
    /// Full lock, held for a moment, starts a drift.
    void followWheel(float wheel);
    bool drifting() const { return std::abs(driftAngle_) == fullDrift; }
    void bite() { CoeffZ = refCoeffZ_Max; }
    /// Keeps a car that has nearly stopped from creeping.
    void settle();

private:
    static constexpr float fullDrift = 20;
    static constexpr float refCoeffZ_Min = 0.5f, refCoeffZ_Max = 1.5f, CoeffZWhenCarIsSlow = 10;
    static constexpr float Coeff = 0.15f;  ///< along the car

    float CoeffZ = refCoeffZ_Max;  ///< across the car
    float driftAngle_ = 0;
};

}  // namespace rz::racing
