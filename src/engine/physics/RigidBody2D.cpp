/*
 * Gives a 2D collider mass, motion and forces. Options are kept here and written to the Box2D body
 * by `prepare`, so they outlast any one body; without a body, forces and velocities are dropped.
 */
#include "engine/physics/RigidBody2D.h"

#include "engine/physics/Box2D.h"

namespace rz {

RigidBody2D::RigidBody2D(Shape2D shape, const Body2DOptions& body, const Collider2DOptions& collider)
    : Collider2D(std::move(shape), collider), options_(body) {}

void RigidBody2D::setKinematic(bool kinematic) {
    // The switch is stored even without a body, for the next `prepare` to read.
    if (std::exchange(options_.kinematic, kinematic) == kinematic || !body_) return;
    onDisable();
    onEnable();
}

void RigidBody2D::setGravityScale(float scale) {
    options_.gravityScale = scale;
    if (body_) body_->SetGravityScale(scale);
}

Vec2 RigidBody2D::velocity() const { return body_ ? fromBox2D(body_->GetLinearVelocity()) : Vec2(); }

void RigidBody2D::setVelocity(Vec2 velocity) {
    if (body_) body_->SetLinearVelocity(toBox2D(velocity));
}

void RigidBody2D::addForce(Vec2 force) {
    if (body_) body_->ApplyForceToCenter(toBox2D(force), true);
}

void RigidBody2D::addImpulse(Vec2 impulse) {
    // Changes the velocity at once, by impulse over mass: 6 on a mass of 2 adds 3.
    if (body_) body_->ApplyLinearImpulseToCenter(toBox2D(impulse), true);
}

void RigidBody2D::prepare() {
    if (!simulated()) return;
    body_->SetType(b2_dynamicBody);
    body_->SetFixedRotation(!options_.spins);
    body_->SetGravityScale(options_.gravityScale);
    body_->SetLinearDamping(options_.drag);
    // It spins like a disc of its own size.
    b2AABB bounds;
    body_->GetFixtureList()->GetShape()->ComputeAABB(&bounds, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
    const b2MassData mass{options_.mass, b2Vec2_zero, options_.mass * bounds.GetExtents().LengthSquared() / 4};
    // Stays last, since changing the type or fixed rotation makes Box2D work out the mass anew
    // from the fixtures.
    body_->SetMassData(&mass);
}

}  // namespace rz
