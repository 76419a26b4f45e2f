#include "racing/car/cupgBody.h"

#include "engine/scene/Node.h"
#include "racing/race/RaceTuning.h"

namespace rz::racing {
namespace {

/// A car this much farther from the centre than the entry is has backed out of the loop.
constexpr float backedOutMargin = 1.5f;

}  // namespace

void cupgBody::enter(const LoopZone& loop) {
    if (loop_) return;
    loop_ = &loop;
    body_.useGravity = false;
    dragdef = std::exchange(body_.drag, 0);
}

void cupgBody::leave() {
    if (!std::exchange(loop_, nullptr)) return;
    body_.useGravity = true;
    body_.drag = dragdef;
}

void cupgBody::fixedUpdate() {
    if (!loop_) return;
    const Vec3 toSource = loop_->center - node().position();
    if (glm::length(toSource) > glm::distance(loop_->center, loop_->entry.pose.position) + backedOutMargin)
        return leave();
    body_.addForce(normalizedOrZero(toSource) * tuning().loopGravity * body_.mass());
}

}  // namespace rz::racing
