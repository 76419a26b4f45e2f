#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace rz {

class Node;

struct Placement {
    Vec3 position;
    Quat rotation;

    bool operator==(const Placement&) const = default;
};

/// Keeps a node and its simulated body in agreement. Game code may move the node at any time and the body follows.
/// During a physics step the node stands where the body is; in a frame, between the body's last two places.
class BodyPose {
public:
    const Placement& current() const { return current_; }

    void reset(const Node& node);
    /// Takes over whatever game code has changed on the node since, and says whether there was anything.
    bool follow(const Node& node);
    void beginStep(Node& node);
    void endStep(Node& node, const Placement& simulated);
    void interpolate(Node& node, float fraction);

private:
    void show(Node& node, const Placement& pose);

    Placement previous_, current_, shown_;
};

/// The start of a physics step, in 3D or in 2D: each simulated body takes over what game code has moved since, and
/// its node stands where the body is. The colliders name this a friend.
template <class Kind>
void beginStep(const std::vector<Kind*>& colliders) {
    for (Kind* collider : colliders) {
        if (!collider->simulated()) continue;
        collider->follow();
        collider->pose_.beginStep(collider->node());
    }
}

}  // namespace rz
