/*
 * Casts a ray along the object's own down direction and turns it a little each frame toward the
 * surface it hits.
 */
#include "workshop/scripts/MotionTests.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace rz::workshop {

void test::update() {
    constexpr float reach = 1000, toleratedAngle = 10, sharePerSecond = 10;
    const Vec3 up = node().up();
    const auto ground = physics().raycast({node().position(), -up}, reach);
    if (!ground) return;

    const float angle = angleBetween(up, ground->normal);
    log::debug("{}", angle);
    if (angle <= toleratedAngle) return;
    const Quat aligned = Quat(up, ground->normal) * node().rotation();
    // A frame of 0.02 seconds covers 0.2 of the remaining turn; the clamp prevents overshooting in
    // long frames.
    node().setRotation(glm::slerp(node().rotation(), aligned, clamp01(deltaTime() * sharePerSecond)));
}

}  // namespace rz::workshop
