#pragma once

#include "engine/physics/Collider.h"

namespace rz {

struct BodyOptions {
    float mass = 1;
    /// Above 1 the body is harder to spin than its shape would be.
    float inertiaScale = 1;
    bool kinematic = false;
};

/// A collider that forces move. Game code may still move or turn its node; the body carries on from there.
class RigidBody : public Collider {
public:
    explicit RigidBody(Shape shape, const BodyOptions& body = {}, const ColliderOptions& collider = {});

    bool useGravity = true;
    /// The share of its speed and of its spin that it loses in a second.
    float drag = 0, angularDrag = 0.05f;

    /// A kinematic body only follows its node. Either switch leaves it at rest.
    void setKinematic(bool kinematic);
    bool kinematic() const { return options_.kinematic; }
    float mass() const { return options_.mass; }
    /// In the node's axes.
    void setCenterOfMass(Vec3 center);

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    /// In radians a second.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 velocity);
    /// The velocity in the node's axes.
    Vec3 localVelocity() const;

    /// Forces act during the next physics step.
    void addForce(Vec3 force);
    void addLocalForce(Vec3 force);
    void addForceAt(Vec3 force, Vec3 worldPoint);
    void addTorque(Vec3 torque);
    /// Away from `origin`, fading to nothing at `radius`.
    void addExplosionForce(float force, Vec3 origin, float radius);

private:
    bool simulated() const override { return !options_.kinematic; }
    void prepare() override;
    void applyFields() override;
    btRigidBody* moving() const { return simulated() ? body() : nullptr; }

    BodyOptions options_;
};

}  // namespace rz
