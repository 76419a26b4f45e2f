#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/physics/Layers.h"

class b2Body;
class b2Shape;

namespace rz {

class Collider2D;

struct RayHit2D {
    Collider2D* collider;
    Vec2 point, normal;
    float distance;
};

/// The world of `Collider2D`s and `RigidBody2D`s. Queries see the nodes where they are now and find triggers too.
/// Lists come front first: by z, and of equals the newest, which is drawn on top.
class Physics2D : public Service<Physics2D> {
public:
    static constexpr Vec2 gravity{0, -9.81f};

    Physics2D();
    ~Physics2D();

    /// The front collider at that point, or null.
    Collider2D* at(Vec2 point, Layers layers = {});
    std::vector<Collider2D*> allAt(Vec2 point, Layers layers = {});
    std::vector<Collider2D*> overlapCircle(Vec2 center, float radius, Layers layers = {});
    /// The nearest hit. A collider that the ray starts in is not hit.
    std::optional<RayHit2D> raycast(Vec2 origin, Vec2 direction, float length, Layers layers = {});

    /// The engine's calls: before the components' physics step, after it, and once a frame.
    void beginStep();
    void step();
    void interpolate(float fraction);

private:
    friend class Collider2D;
    struct Native;

    b2Body* add(Collider2D& collider);
    void remove(Collider2D& collider);
    std::vector<Collider2D*> frontFirst(Layers layers);
    std::vector<Collider2D*> overlapping(const b2Shape& shape, Layers layers);
    void gatherContacts();
    void gatherOverlaps();

    std::unique_ptr<Native> native_;
    std::vector<Collider2D*> colliders_;
};

inline Physics2D& physics2D() { return Physics2D::current(); }

}  // namespace rz
