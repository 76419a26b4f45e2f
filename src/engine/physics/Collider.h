#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/physics/BodyPose.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Touches.h"

class btRigidBody;

namespace rz {

struct BoxShape {
    Vec3 size{1};
};
struct SphereShape {
    float radius = 0.5f;
};
/// The smallest convex body around balls of `radius` at these points.
struct HullShape {
    std::vector<Vec3> points;
    float radius = 0;
};
/// Triangles, solid from both sides. Not for a body that falls.
struct MeshShape {
    std::vector<Vec3> points;
    std::vector<int> indices;
};
using Shape = std::variant<BoxShape, SphereShape, HullShape, MeshShape>;

struct ColliderOptions {
    Vec3 center;
    /// A trigger stops nothing; it only notices the rigid bodies that overlap it.
    bool trigger = false;
    float friction = 0.6f, bounce = 0;
    /// Two colliders meet only when each has the other's node layer here.
    Layers meets;
};

/// A 3D shape that goes wherever its node is put. It takes the node's scale when it is enabled.
class Collider : public Touchable<Collider> {
public:
    explicit Collider(Shape shape, const ColliderOptions& options = {});
    ~Collider() override;

    bool isTrigger() const { return options_.trigger; }

protected:
    void onEnable() override;
    void onDisable() override;

    /// Whether forces move it.
    virtual bool simulated() const { return false; }
    /// Gives a freshly built body its mass and motion.
    virtual void prepare() {}
    virtual void applyFields() {}
    void rebuild();
    void follow();
    btRigidBody* body() const;

    Vec3 centerOfMass_, velocityBeforeStep_;
    bool noticedByTriggers_ = false;
    BodyPose pose_;

private:
    friend class Physics;
    template <class Kind>
    friend void beginStep(const std::vector<Kind*>& colliders);
    struct Native;

    bool meets(const Collider& other) const;
    void place();
    void takeSimulatedPose();

    Shape shape_;
    ColliderOptions options_;
    std::unique_ptr<Native> native_;
};

using Contact = ContactOf<Collider>;

}  // namespace rz
