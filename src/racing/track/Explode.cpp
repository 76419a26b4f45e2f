/*
 * Throws an obstacle's pieces about when it is hit and puts them back 10 seconds later. The
 * constructor gives each piece a disabled body and notes its local pose, Exploding frees them, and
 * its timer calls Reunite.
 */
#include "racing/track/Explode.h"

#include "engine/core/Random.h"
#include "racing/race/RaceLayers.h"
#include "racing/track/Zone.h"

namespace rz::racing {
namespace {

constexpr float minForce = 150, maxForce = 260, radius = 2;
constexpr float partSize = 0.1f, rebuildSeconds = 10;
/// The burst comes from under the road, so that the parts go up rather than along it.
constexpr float burstDepth = 0.15f;

}  // namespace

Explode::Explode(const std::vector<Node*>& parts) {
    for (Node* part : parts) {
        part->layer = layer::debris;
        auto& body = part->add<RigidBody>(BoxShape{Vec3(partSize)}, BodyOptions{},
                                          ColliderOptions{.meets = Layers::of(layer::road, layer::rail)});
        body.setEnabled(false);
        parts_.push_back({body, {part->localPosition, part->localRotation}});
    }
}

void Explode::Exploding() {
    // Off until Reunite, so that a burst obstacle is not hit again. The node itself stays shown,
    // since its own timer has to run.
    node().get<Zone>().setEnabled(false);
    Random& random = decorRng();
    for (const Part& part : parts_) {
        part.body->setEnabled(true);
        part.body->addExplosionForce(random.uniform(minForce, maxForce), node().toWorld({0, -burstDepth, 0}), radius);
        part.body->setAngularVelocity({random.uniform(-9, 9), random.uniform(-9, 9), random.uniform(-9, 9)});
    }
    // Set on this component, so it needs the obstacle's node to stay active for the whole wait.
    after(rebuildSeconds, [this] { Reunite(); });
}

void Explode::Reunite() {
    for (const Part& part : parts_) {
        // Stopped before the pose is written, so that physics no longer moves the part.
        part.body->setEnabled(false);
        part.body->node().localPosition = part.place.position;
        part.body->node().localRotation = part.place.rotation;
    }
    node().get<Zone>().setEnabled(true);
}

}  // namespace rz::racing
