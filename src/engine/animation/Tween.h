#pragma once

#include "engine/scene/Node.h"

// A tween is a routine: `co_await moveTo(...)` waits for it, `run(moveTo(...))` lets it play.
namespace rz {

enum class Ease { Linear, In, Out, InOut, InBack, OutBack, OutBounce, OutElastic };

float eased(Ease ease, float t);

struct Timing {
    float seconds;
    Ease ease = Ease::InOut;
    bool realTime = false;  ///< goes on in a pause
};

/// Calls `apply` at once with 0, then every frame with the eased progress, and last with exactly 1.
Routine tween(Timing timing, std::function<void(float)> apply);

// These work on the node's local values, and end early if it goes.
Routine moveTo(Ref<Node> node, Vec3 position, Timing timing);
Routine scaleTo(Ref<Node> node, Vec3 scale, Timing timing);
Routine turnTo(Ref<Node> node, Quat rotation, Timing timing);

}  // namespace rz
