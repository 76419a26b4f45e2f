#include "engine/physics/Collider2D.h"

#include "engine/physics/Box2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Node.h"

namespace rz {
namespace {

/// Box2D refuses a polygon much thinner than this, which a node that is scaled to nothing would give it.
constexpr float leastSize = 0.02f;

struct ShapeMaker {
    using Made = std::unique_ptr<b2Shape>;

    Vec2 center, scale;

    Made circle(float radius) const {
        auto made = std::make_unique<b2CircleShape>();
        made->m_p = toBox2D(center * scale);
        made->m_radius = radius;
        return made;
    }
    Made operator()(const Circle2D& shape) const {
        return circle(shape.radius * std::max(std::abs(scale.x), std::abs(scale.y)));
    }
    Made operator()(const Box2D& shape) const {
        const Vec2 half = glm::abs(shape.size * scale) / 2.f;
        auto made = std::make_unique<b2PolygonShape>();
        made->SetAsBox(half.x, half.y, toBox2D(center * scale), 0);
        return made;
    }
    Made operator()(const Polygon2D& shape) const {
        std::vector<b2Vec2> corners;
        Rect bounds{shape.corners[0], shape.corners[0]};
        for (Vec2 corner : shape.corners) {
            corners.push_back(toBox2D((center + corner) * scale));
            bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
        }
        const Vec2 size = glm::abs(bounds.size() * scale);
        if (std::min(size.x, size.y) < leastSize) return circle(0);
        auto made = std::make_unique<b2PolygonShape>();
        made->Set(corners.data(), int(corners.size()));
        return made;
    }
};

float turnAboutZ(Quat rotation) { return glm::radians(toEuler(rotation).z); }

}  // namespace

Collider2D::Collider2D(Shape2D shape, const Collider2DOptions& options) : shape_(std::move(shape)), options_(options) {
    const auto* polygon = std::get_if<Polygon2D>(&shape_);
    if (polygon && (polygon->corners.size() < 3 || polygon->corners.size() > b2_maxPolygonVertices))
        fail("the polygon of \"{}\" needs 3 to {} corners", node().name, b2_maxPolygonVertices);
}

Collider2D::~Collider2D() { Collider2D::onDisable(); }

void Collider2D::setTrigger(bool trigger) {
    options_.trigger = trigger;
    if (body_) reshape();
}

bool Collider2D::contains(Vec2 worldPoint) {
    if (!body_) return false;
    follow();
    return body_->GetFixtureList()->TestPoint(toBox2D(worldPoint));
}

Rect Collider2D::bounds() const {
    if (!body_) return Rect::around(node().position(), {});
    b2AABB box;
    body_->GetFixtureList()->GetShape()->ComputeAABB(&box, body_->GetTransform(), 0);
    return {fromBox2D(box.lowerBound), fromBox2D(box.upperBound)};
}

void Collider2D::onEnable() {
    body_ = physics2D().add(*this);
    pose_.reset(node());
    place();
    reshape();
}

void Collider2D::onDisable() {
    if (body_) physics2D().remove(*this);
    body_ = nullptr;
}

bool Collider2D::meets(const Collider2D& other) const {
    return options_.meets.has(other.node().layer) && other.options_.meets.has(node().layer);
}

void Collider2D::follow() {
    if (pose_.follow(node())) place();
    if (Vec2(node().scale()) != scale_) reshape();
}

void Collider2D::place() {
    body_->SetTransform(toBox2D(Vec2(pose_.current().position)), turnAboutZ(pose_.current().rotation));
}

void Collider2D::reshape() {
    scale_ = Vec2(node().scale());
    if (b2Fixture* old = body_->GetFixtureList()) body_->DestroyFixture(old);
    const auto shape = std::visit(ShapeMaker{options_.center, scale_}, shape_);
    b2FixtureDef fixture;
    fixture.shape = shape.get();
    fixture.isSensor = options_.trigger;
    fixture.friction = options_.friction;
    fixture.restitution = options_.bounce;
    body_->CreateFixture(&fixture);
    prepare();
}

void Collider2D::takeSimulatedPose() {
    const Placement& before = pose_.current();
    const float turn = body_->IsFixedRotation() ? 0 : body_->GetAngle() - turnAboutZ(before.rotation);
    pose_.endStep(node(), {Vec3(fromBox2D(body_->GetPosition()), before.position.z),
                           turnAbout(axis::forward, glm::degrees(turn)) * before.rotation});
}

}  // namespace rz
