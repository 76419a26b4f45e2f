#include "engine/physics/BodyPose.h"

#include "engine/scene/Node.h"

namespace rz {
namespace {

Placement poseOf(const Node& node) { return {node.position(), node.rotation()}; }

}  // namespace

void BodyPose::reset(const Node& node) { previous_ = current_ = shown_ = poseOf(node); }

bool BodyPose::follow(const Node& node) {
    const Placement now = poseOf(node);
    if (now == shown_) return false;
    if (now.position != shown_.position) previous_.position = current_.position = now.position;
    if (now.rotation != shown_.rotation) current_.rotation = now.rotation;
    shown_ = now;
    return true;
}

void BodyPose::beginStep(Node& node) {
    previous_ = current_;
    show(node, current_);
}

void BodyPose::endStep(Node& node, const Placement& simulated) {
    current_ = simulated;
    show(node, current_);
}

void BodyPose::interpolate(Node& node, float fraction) {
    show(node, {glm::mix(previous_.position, current_.position, fraction),
                glm::slerp(previous_.rotation, current_.rotation, fraction)});
}

void BodyPose::show(Node& node, const Placement& pose) {
    node.setPosition(pose.position);
    node.setRotation(pose.rotation);
    shown_ = poseOf(node);
}

}  // namespace rz
