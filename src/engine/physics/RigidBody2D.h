#pragma once

#include "engine/physics/Collider2D.h"

namespace rz {

struct Body2DOptions {
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    bool spins = false;
    bool kinematic = false;
};

/// A 2D collider that forces move. Game code may still move its node; the body carries on from there.
class RigidBody2D : public Collider2D {
public:
    explicit RigidBody2D(Shape2D shape, const Body2DOptions& body = {}, const Collider2DOptions& collider = {});

    /// A kinematic body only follows its node. Either switch leaves it at rest.
    void setKinematic(bool kinematic);
    bool kinematic() const { return options_.kinematic; }
    void setGravityScale(float scale);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    void addForce(Vec2 force);
    void addImpulse(Vec2 impulse);

private:
    friend class WheelJoint2D;

    bool simulated() const override { return !options_.kinematic; }
    void prepare() override;

    Body2DOptions options_;
};

}  // namespace rz
