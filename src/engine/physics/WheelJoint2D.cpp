/*
 * Joins a wheel's body to a chassis with a Box2D spring joint, made on the first update that finds
 * both bodies, and passes the motor settings on in each update.
 */
#include "engine/physics/WheelJoint2D.h"

#include "engine/physics/Box2D.h"

namespace rz {
namespace {

constexpr float springHertz = 7, dampingRatio = 0.9f;

/// The wheel's body keeps the joint, since it goes whenever either body does.
b2WheelJoint& jointBetween(b2Body* chassis, b2Body* wheel) {
    // The wheel must have no other joint, as its first one is taken for this one.
    if (!wheel->GetJointList()) {
        b2WheelJointDef joint;
        joint.Initialize(chassis, wheel, wheel->GetPosition(), chassis->GetWorldVector({0, 1}));
        // Stiffness is worked out from both masses, so the bodies must have theirs by now.
        b2LinearStiffness(joint.stiffness, joint.damping, springHertz, dampingRatio, chassis, wheel);
        wheel->GetWorld()->CreateJoint(&joint);
    }
    return static_cast<b2WheelJoint&>(*wheel->GetJointList()->joint);
}

}  // namespace

void WheelJoint2D::fixedUpdate() {
    if (!chassis_.body_ || !wheel_.body_) return;
    b2WheelJoint& joint = jointBetween(chassis_.body_, wheel_.body_);
    joint.EnableMotor(useMotor);
    joint.SetMotorSpeed(glm::radians(motorSpeed));
    joint.SetMaxMotorTorque(maxMotorTorque);
}

}  // namespace rz
