/*
 * Gives a 3D collider mass, motion and forces. Setters and forces reach Bullet through `moving()`,
 * which is null for a kinematic body, so there they do nothing and velocities read as zero.
 * `Physics::step` calls `applyFields` just before it simulates.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Time.h"
#include "engine/physics/Bullet.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace rz {

RigidBody::RigidBody(Shape shape, const BodyOptions& body, const ColliderOptions& collider)
    : Collider(std::move(shape), collider), options_(body) {
    noticedByTriggers_ = true;
}

void RigidBody::setKinematic(bool kinematic) {
    if (std::exchange(options_.kinematic, kinematic) == kinematic) return;
    // A kinematic body gets no `applyFields`, so its old speed would otherwise still count in
    // contacts.
    velocityBeforeStep_ = {};
    pose_.reset(node());
    rebuild();
}

void RigidBody::setCenterOfMass(Vec3 center) {
    if (center == centerOfMass_) return;
    // Motion and the forces gathered so far are read before the rebuild and given back after it,
    // so that they carry over to the rebuilt body.
    const Vec3 linear = velocity(), angular = angularVelocity();
    const btVector3 none(0, 0, 0);
    const btVector3 force = moving() ? body()->getTotalForce() : none;
    const btVector3 torque = moving() ? body()->getTotalTorque() : none;
    centerOfMass_ = center;
    rebuild();
    setVelocity(linear);
    setAngularVelocity(angular);
    addForce(fromBullet(force));
    addTorque(fromBullet(torque));
}

Vec3 RigidBody::velocity() const { return moving() ? fromBullet(body()->getLinearVelocity()) : Vec3(); }

void RigidBody::setVelocity(Vec3 velocity) {
    if (moving()) body()->setLinearVelocity(toBullet(velocity));
}

Vec3 RigidBody::angularVelocity() const { return moving() ? fromBullet(body()->getAngularVelocity()) : Vec3(); }

void RigidBody::setAngularVelocity(Vec3 velocity) {
    if (moving()) body()->setAngularVelocity(toBullet(velocity));
}

Vec3 RigidBody::localVelocity() const { return glm::conjugate(node().rotation()) * velocity(); }

void RigidBody::addForce(Vec3 force) {
    if (moving()) body()->applyCentralForce(toBullet(force));
}

void RigidBody::addLocalForce(Vec3 force) { addForce(node().rotation() * force); }

void RigidBody::addForceAt(Vec3 force, Vec3 worldPoint) {
    addForce(force);
    // The arm runs from the centre of mass, not from the node: a force of (0,10,0) at an arm of
    // (2,0,0) gives a torque of (0,0,20).
    addTorque(glm::cross(worldPoint - node().position() - node().rotation() * centerOfMass_, force));
}

void RigidBody::addTorque(Vec3 torque) {
    if (moving()) body()->applyTorque(toBullet(torque));
}

void RigidBody::addExplosionForce(float force, Vec3 origin, float radius) {
    const Vec3 away = node().position() - origin;
    // With force 100 and radius 10, a body 4 away gets 60, and one 10 or more away gets nothing.
    addForce(normalizedOrZero(away) * force * clamp01(1 - glm::length(away) / radius));
}

void RigidBody::prepare() {
    // Bullet's force and velocity calls do not wake a sleeping body, so this one never sleeps.
    body()->forceActivationState(DISABLE_DEACTIVATION);
    if (!simulated()) return;
    btVector3 inertia;
    body()->getCollisionShape()->calculateLocalInertia(options_.mass, inertia);
    body()->setMassProps(options_.mass, inertia * options_.inertiaScale);
}

void RigidBody::applyFields() {
    if (useGravity) addForce(Physics::gravity * options_.mass);
    // The clamp keeps a strong drag from turning the motion round: at worst the body stops.
    setVelocity(velocity() * clamp01(1 - drag * physicsStep));
    setAngularVelocity(angularVelocity() * clamp01(1 - angularDrag * physicsStep));
    velocityBeforeStep_ = velocity();
}

}  // namespace rz
