#pragma once

#include <variant>
#include <vector>

#include "engine/physics/BodyPose.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Touches.h"

class b2Body;

namespace rz {

struct Box2D {
    Vec2 size{1};
};
struct Circle2D {
    float radius = 0.5f;
};
/// Convex, with three to eight corners.
struct Polygon2D {
    std::vector<Vec2> corners;
};
using Shape2D = std::variant<Box2D, Circle2D, Polygon2D>;

struct Collider2DOptions {
    Vec2 center;
    /// A trigger stops nothing; it notices every collider that overlaps it, with or without a rigid body.
    bool trigger = false;
    float friction = 0.4f, bounce = 0;
    /// Two colliders meet only when each has the other's node layer here.
    Layers meets;
};

/// A shape in the x-y plane that follows its node's place, turn about z and scale.
class Collider2D : public Touchable<Collider2D> {
public:
    explicit Collider2D(Shape2D shape, const Collider2DOptions& options = {});
    ~Collider2D() override;

    bool isTrigger() const { return options_.trigger; }
    void setTrigger(bool trigger);
    /// False while it is disabled.
    bool contains(Vec2 worldPoint);
    /// In the world, as of the last physics step. Empty while it is disabled.
    Rect bounds() const;

protected:
    void onEnable() override;
    void onDisable() override;

    /// Whether forces move it.
    virtual bool simulated() const { return false; }
    /// Gives the body its mass and motion, after each change of shape.
    virtual void prepare() {}

    b2Body* body_ = nullptr;
    BodyPose pose_;

private:
    friend class Physics2D;
    template <class Kind>
    friend void beginStep(const std::vector<Kind*>& colliders);

    bool meets(const Collider2D& other) const;
    void follow();
    void place();
    void reshape();
    void takeSimulatedPose();

    Shape2D shape_;
    Collider2DOptions options_;
    Vec2 scale_, velocityBeforeStep_;
};

using Contact2D = ContactOf<Collider2D>;

}  // namespace rz
