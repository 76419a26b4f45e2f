#pragma once

#include "engine/physics/RigidBody2D.h"

namespace rz {

/// Hangs a wheel from a chassis on a spring, where the two stand at their first physics step, and can drive it.
class WheelJoint2D : public Component {
public:
    WheelJoint2D(RigidBody2D& chassis, RigidBody2D& wheel) : chassis_(chassis), wheel_(wheel) {}

    bool useMotor = false;
    float motorSpeed = 0;  ///< degrees a second, counter-clockwise
    float maxMotorTorque = 0;

private:
    void fixedUpdate() override;

    RigidBody2D &chassis_, &wheel_;
};

}  // namespace rz
