/*
 * Runs the 3D colliders in a Bullet world and answers ray and box queries against it. A step
 * brings the bodies to their nodes, applies fields, simulates, hands the new poses back and only
 * then tells listeners of touches. Each Bullet body leads back to its collider through its user
 * pointer, which the pair filter, the queries and the touch gathering rely on.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/physics/Bullet.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace rz {
namespace {

/// Bullet keeps contact points a little longer than the shapes touch.
constexpr float touchingDistance = 0.005f;

// The pointer must be set before a body enters the world, since adding it can run the pair filter
// at once.
Collider& colliderOf(const btCollisionObject* object) { return *static_cast<Collider*>(object->getUserPointer()); }
Collider& colliderOf(const btBroadphaseProxy* proxy) {
    return colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    // Replaces Bullet's own group and mask test, so layers decide, and a null `except` leaves
    // nobody out.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return &colliderOf(proxy) != except && layers.has(colliderOf(proxy).node().layer);
    }

    Layers layers;
    const Collider* except = nullptr;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    bool needsCollision(btBroadphaseProxy* proxy) const override { return layers.has(colliderOf(proxy).node().layer); }
    // Called for each contact point, so one collider can come several times; the map keeps it once
    // and in serial order. The probe may be on either side, and a positive distance means a gap.
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        Collider* other = &colliderOf((a->getCollisionObject() == &probe ? b : a)->getCollisionObject());
        if (point.getDistance() <= 0) found.emplace(other->serial(), other);
        return 0;
    }

    btCollisionObject probe;
    Layers layers;
    std::map<long, Collider*> found;
};

const btManifoldPoint* touchingPoint(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() < touchingDistance) return &manifold.getContactPoint(i);
    return nullptr;
}

}  // namespace

struct Physics::Native : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return colliderOf(a).meets(colliderOf(b));
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Holds pointers to the four members above, so it must stay below them: it is then built after
    // them and destroyed before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    Touches<Collider> touches;
};

Physics::Physics() : native_(std::make_unique<Native>()) {
    native_->world.setGravity({0, 0, 0});  // each body adds its own
    // Bullet then refreshes the bounds of active bodies only, so others that change place need
    // `moved`.
    native_->world.setForceUpdateAllAabbs(false);
    native_->world.getPairCache()->setOverlapFilterCallback(native_.get());
}

Physics::~Physics() = default;

std::optional<RayHit> Physics::raycast(const Ray& ray, float length, Layers layers, const Collider* except) const {
    const btVector3 from = toBullet(ray.origin), to = from + toBullet(normalizedOrZero(ray.direction) * length);
    if (from == to) return {};
    NearestHit nearest(from, to);
    nearest.layers = layers;
    nearest.except = except;
    native_->world.rayTest(from, to, nearest);
    if (!nearest.hasHit()) return {};
    // The fraction runs along the full length: 0.25 of a ray of 8 is a distance of 2.
    return RayHit{&colliderOf(nearest.m_collisionObject), fromBullet(nearest.m_hitPointWorld),
                  normalizedOrZero(fromBullet(nearest.m_hitNormalWorld)), nearest.m_closestHitFraction * length};
}

std::vector<Collider*> Physics::overlapBox(Vec3 center, Vec3 size, Quat rotation, Layers layers) const {
    // Bullet takes half extents: a size of 2 reaches 1 each way from the centre.
    btBoxShape box(toBullet(size / 2.f));
    Overlaps overlaps;
    overlaps.layers = layers;
    overlaps.probe.setCollisionShape(&box);
    overlaps.probe.setWorldTransform(toBullet(Placement{center, rotation}));
    native_->world.contactTest(&overlaps.probe, overlaps);
    std::vector<Collider*> found;
    for (const auto& [serial, collider] : overlaps.found) found.push_back(collider);
    return found;
}

void Physics::beginStep() { rz::beginStep(colliders_); }

void Physics::step() {
    for (Collider* collider : colliders_) {
        collider->follow();
        if (collider->simulated()) collider->applyFields();
    }
    // With no substeps allowed, Bullet advances by exactly `physicsStep` at once instead of saving
    // up time.
    native_->world.stepSimulation(physicsStep, 0);
    for (Collider* collider : colliders_)
        if (collider->simulated()) collider->takeSimulatedPose();
    gatherTouches();
    // Comes last, because a listener may add or remove colliders, which would upset the loops
    // above.
    native_->touches.announce();
}

void Physics::interpolate(float fraction) {
    for (Collider* collider : colliders_) {
        collider->follow();
        if (collider->simulated()) collider->pose_.interpolate(collider->node(), fraction);
    }
}

void Physics::add(Collider& collider) {
    colliders_.push_back(&collider);
    native_->world.addRigidBody(collider.body());
}

void Physics::remove(Collider& collider) {
    std::erase(colliders_, &collider);
    native_->world.removeRigidBody(collider.body());
}

void Physics::moved(Collider& collider) { native_->world.updateSingleAabb(collider.body()); }

void Physics::gatherTouches() {
    for (int i = 0; i < native_->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *native_->dispatcher.getManifoldByIndexInternal(i);
        // A manifold can hold points that are merely near, so one without a touching point is
        // passed over.
        const btManifoldPoint* point = touchingPoint(manifold);
        if (!point) continue;
        Collider &a = colliderOf(manifold.getBody0()), &b = colliderOf(manifold.getBody1());
        // Bullet's normal on B points from B to A, as `addContact` wants. The speed is from before
        // the solver: 3 to the right against 1 to the left gives 4.
        if (a.isTrigger() || b.isTrigger())
            native_->touches.addOverlap(a, b);
        else
            native_->touches.addContact(a, b, fromBullet(point->getPositionWorldOnB()),
                                        fromBullet(point->m_normalWorldOnB),
                                        glm::distance(a.velocityBeforeStep_, b.velocityBeforeStep_));
    }
}

}  // namespace rz
