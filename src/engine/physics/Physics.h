#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/physics/Layers.h"

namespace rz {

class Collider;

struct RayHit {
    Collider* collider;
    Vec3 point, normal;
    float distance;
};

/// The 3D world of `Collider`s and `RigidBody`s. Queries find triggers too; choose by layer.
class Physics : public Service<Physics> {
public:
    static constexpr Vec3 gravity{0, -9.81f, 0};

    Physics();
    ~Physics();

    /// The nearest hit. The direction need not be of unit length.
    std::optional<RayHit> raycast(const Ray& ray, float length, Layers layers = {},
                                  const Collider* except = nullptr) const;
    std::vector<Collider*> overlapBox(Vec3 center, Vec3 size, Quat rotation, Layers layers = {}) const;

    /// The engine's calls: before the components' physics step, after it, and once a frame.
    void beginStep();
    void step();
    void interpolate(float fraction);

private:
    friend class Collider;
    struct Native;

    void add(Collider& collider);
    void remove(Collider& collider);
    void moved(Collider& collider);
    void gatherTouches();

    std::unique_ptr<Native> native_;
    std::vector<Collider*> colliders_;
};

inline Physics& physics() { return Physics::current(); }

}  // namespace rz
