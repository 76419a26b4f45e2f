/*
 * Sets up triggers that meet only cars, and places children at a pose.
 */
#include "racing/track/Zone.h"

#include "racing/race/RaceLayers.h"

namespace rz::racing {

Zone::Zone(Kind kind, Vec3 size)
    : Collider(BoxShape{size}, {.trigger = true, .meets = Layers::of(layer::car)}), kind(kind) {
    // Obstacles have a layer of their own, so that others can tell them from the remaining zones.
    node().layer = kind == Kind::Obstacle ? layer::obstacle : layer::zone;
}

Node& addChildAt(Node& parent, std::string name, const TrackPose& pose) {
    Node& child = parent.addChild(std::move(name), pose.position);
    child.localRotation = pose.rotation;
    return child;
}

}  // namespace rz::racing
