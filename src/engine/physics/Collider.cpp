#include "engine/physics/Collider.h"

#include "engine/physics/Bullet.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace rz {
namespace {

/// Bullet rounds every shape by a margin; its own default is made for things far larger than a toy car.
constexpr float thinMargin = 0.005f;

struct ShapeMaker {
    using Made = std::unique_ptr<btCollisionShape>;

    Vec3 scale;
    btTriangleMesh& triangles;

    Made operator()(const BoxShape& box) const {
        auto made = std::make_unique<btBoxShape>(toBullet(box.size * scale / 2.f));
        made->setMargin(thinMargin);
        return made;
    }
    Made operator()(const SphereShape& sphere) const {
        return std::make_unique<btSphereShape>(sphere.radius * std::max({scale.x, scale.y, scale.z}));
    }
    Made operator()(const HullShape& hull) const {
        auto made = std::make_unique<btConvexHullShape>();
        for (Vec3 point : hull.points) made->addPoint(toBullet(point * scale));
        made->setMargin(std::max(hull.radius, thinMargin));
        return made;
    }
    Made operator()(const MeshShape& mesh) const {
        if (mesh.indices.size() < 3) return std::make_unique<btEmptyShape>();
        const auto corner = [&](std::size_t i) { return toBullet(mesh.points.at(mesh.indices[i]) * scale); };
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        return std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    }
};

}  // namespace

/// A Bullet body has its origin at the centre of mass, so the shape hangs in a frame that shifts it from there.
struct Collider::Native {
    btTriangleMesh triangles;
    std::unique_ptr<btCollisionShape> shape;
    btCompoundShape frame{false};
    btRigidBody body{0, nullptr, &frame};
};

Collider::Collider(Shape shape, const ColliderOptions& options) : shape_(std::move(shape)), options_(options) {}

Collider::~Collider() { Collider::onDisable(); }

void Collider::onEnable() {
    pose_.reset(node());
    rebuild();
}

void Collider::onDisable() {
    if (native_) physics().remove(*this);
    native_.reset();
}

void Collider::rebuild() {
    if (!live()) return;
    Collider::onDisable();
    auto made = std::make_unique<Native>();
    const Vec3 scale = glm::abs(node().scale());
    made->shape = std::visit(ShapeMaker{scale, made->triangles}, shape_);
    made->frame.addChildShape(toBullet(Placement{options_.center * scale - centerOfMass_}), made->shape.get());
    made->body.setUserPointer(this);
    made->body.setFriction(options_.friction);
    made->body.setRestitution(options_.bounce);
    if (options_.trigger)
        made->body.setCollisionFlags(made->body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    native_ = std::move(made);
    prepare();
    place();
    physics().add(*this);
}

void Collider::follow() {
    if (!pose_.follow(node()) || !native_) return;
    place();
    physics().moved(*this);
}

btRigidBody* Collider::body() const { return native_ ? &native_->body : nullptr; }

bool Collider::meets(const Collider& other) const {
    if (!options_.meets.has(other.node().layer) || !other.options_.meets.has(node().layer)) return false;
    if (isTrigger() || other.isTrigger()) return noticedByTriggers_ || other.noticedByTriggers_;
    return simulated() || other.simulated();
}

void Collider::place() {
    const Placement& pose = pose_.current();
    body()->setCenterOfMassTransform(toBullet(Placement{pose.position + pose.rotation * centerOfMass_, pose.rotation}));
}

void Collider::takeSimulatedPose() {
    const Placement center = fromBullet(body()->getCenterOfMassTransform());
    pose_.endStep(node(), {center.position - center.rotation * centerOfMass_, center.rotation});
}

}  // namespace rz
