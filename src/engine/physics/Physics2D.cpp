/*
 * Runs the 2D colliders in a Box2D world and answers point, circle and ray queries. Each collider
 * has one body, whose first fixture is its shape and whose user data leads back to it. A step
 * moves bodies to their nodes, simulates, reads poses back, gathers contacts from Box2D and
 * trigger overlaps by a pair test of its own, then announces both. Queries go through
 * `frontFirst`, which brings the bodies up to date, so they need no step in between.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Time.h"
#include "engine/physics/Box2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"

namespace rz {
namespace {

constexpr int velocityIterations = 8, positionIterations = 3;

Collider2D& colliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider2D*>(fixture->GetBody()->GetUserData().pointer);
}

bool overlap(const b2Body& body, const b2Shape& shape, const b2Transform& place) {
    return b2TestOverlap(body.GetFixtureList()->GetShape(), 0, &shape, 0, body.GetTransform(), place);
}

}  // namespace

struct Physics2D::Native : b2ContactFilter {
    /// Triggers are tested apart, since Box2D would miss those between two bodies that it does not move itself.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // A pair refused here gets no contact, so `gatherContacts` need not look for triggers.
        return !a->IsSensor() && !b->IsSensor() && colliderOf(a).meets(colliderOf(b));
    }

    b2World world{toBox2D(gravity)};
    Touches<Collider2D> touches;
};

Physics2D::Physics2D() : native_(std::make_unique<Native>()) {
    native_->world.SetAllowSleeping(false);
    native_->world.SetContactFilter(native_.get());
}

Physics2D::~Physics2D() = default;

Collider2D* Physics2D::at(Vec2 point, Layers layers) {
    const auto found = allAt(point, layers);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::allAt(Vec2 point, Layers layers) {
    auto found = frontFirst(layers);
    std::erase_if(found, [&](Collider2D* collider) { return !collider->contains(point); });
    return found;
}

std::vector<Collider2D*> Physics2D::overlapCircle(Vec2 center, float radius, Layers layers) {
    b2CircleShape circle;
    circle.m_p = toBox2D(center);
    circle.m_radius = radius;
    return overlapping(circle, layers);
}

std::optional<RayHit2D> Physics2D::raycast(Vec2 origin, Vec2 direction, float length, Layers layers) {
    const Vec2 reach = Vec2(normalizedOrZero(Vec3(direction, 0))) * length;
    b2RayCastInput ray{toBox2D(origin), toBox2D(origin + reach), 1};
    std::optional<RayHit2D> nearest;
    for (Collider2D* collider : frontFirst(layers)) {
        b2RayCastOutput hit;
        if (!collider->body_->GetFixtureList()->RayCast(&hit, ray, 0)) continue;
        // Shortens the ray, so a later collider counts only if it is no farther. With a length of
        // 10, a hit at 0.5 rules out one at 0.7, while one at 0.2 replaces it with a distance of
        // 2.
        ray.maxFraction = hit.fraction;
        nearest = {collider, origin + reach * hit.fraction, fromBox2D(hit.normal), length * hit.fraction};
    }
    return nearest;
}

void Physics2D::beginStep() { rz::beginStep(colliders_); }

void Physics2D::step() {
    for (Collider2D* collider : colliders_) {
        collider->follow();
        // Taken before the solver changes it, since a contact tells the speed of the approach.
        collider->velocityBeforeStep_ = fromBox2D(collider->body_->GetLinearVelocity());
    }
    native_->world.Step(physicsStep, velocityIterations, positionIterations);
    for (Collider2D* collider : colliders_)
        if (collider->simulated()) collider->takeSimulatedPose();
    gatherContacts();
    gatherOverlaps();
    native_->touches.announce();
}

void Physics2D::interpolate(float fraction) {
    for (Collider2D* collider : colliders_) {
        if (!collider->simulated()) continue;
        collider->follow();
        collider->pose_.interpolate(collider->node(), fraction);
    }
}

b2Body* Physics2D::add(Collider2D& collider) {
    colliders_.push_back(&collider);
    b2BodyDef body;
    body.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    // The new body is static and has no fixture yet. The caller must give it one before the next
    // step or query, which read its first fixture.
    return native_->world.CreateBody(&body);
}

void Physics2D::remove(Collider2D& collider) {
    std::erase(colliders_, &collider);
    // Takes the body's fixtures, contacts and joints with it. `body_` still holds the old address
    // afterwards, so the caller has to clear it.
    native_->world.DestroyBody(collider.body_);
}

std::vector<Collider2D*> Physics2D::frontFirst(Layers layers) {
    std::vector<Collider2D*> chosen;
    for (Collider2D* collider : colliders_) {
        if (!layers.has(collider->node().layer)) continue;
        // Must come before the sort, whose z is read from the pose.
        collider->follow();
        chosen.push_back(collider);
    }
    // Negating the serial puts the newest first among equals: serials 3 and 7 at z 0 and serial 1
    // at z -1 come out as 1, 7, 3.
    std::ranges::sort(chosen, {}, [](const Collider2D* collider) {
        return std::pair(collider->pose_.current().position.z, -collider->serial());
    });
    return chosen;
}

std::vector<Collider2D*> Physics2D::overlapping(const b2Shape& shape, Layers layers) {
    // The shape's own coordinates are already those of the world.
    const b2Transform unmoved(b2Vec2_zero, b2Rot(0));
    auto found = frontFirst(layers);
    std::erase_if(found, [&](const Collider2D* collider) { return !overlap(*collider->body_, shape, unmoved); });
    return found;
}

void Physics2D::gatherContacts() {
    for (b2Contact* contact = native_->world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists pairs whose bounds overlap while their shapes do not; such a contact
        // has no points to read.
        if (!contact->IsTouching()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        Collider2D &a = colliderOf(contact->GetFixtureA()), &b = colliderOf(contact->GetFixtureB());
        // Box2D's normal points from A to B, so it is turned round for `addContact`.
        native_->touches.addContact(a, b, Vec3(fromBox2D(manifold.points[0]), 0), Vec3(-fromBox2D(manifold.normal), 0),
                                    glm::distance(a.velocityBeforeStep_, b.velocityBeforeStep_));
    }
}

void Physics2D::gatherOverlaps() {
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        // Keeping j below i visits each pair once: three colliders give (1,0), (2,0) and (2,1).
        for (std::size_t j = 0; j < i; ++j) {
            Collider2D &a = *colliders_[i], &b = *colliders_[j];
            if (!a.isTrigger() && !b.isTrigger()) continue;
            const b2Fixture &first = *a.body_->GetFixtureList(), &second = *b.body_->GetFixtureList();
            // The exact shape test is the dearest, so it waits until bounds and layers have let
            // the pair through.
            if (b2TestOverlap(first.GetAABB(0), second.GetAABB(0)) && a.meets(b) &&
                overlap(*a.body_, *second.GetShape(), b.body_->GetTransform()))
                native_->touches.addOverlap(a, b);
        }
    }
}

}  // namespace rz
