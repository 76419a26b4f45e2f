/*
 * Changes values over time by stepping an eased progress once a frame. The public routines all end
 * in `steps`, which divides elapsed time by the duration, bends it with `eased` and passes it to a
 * callback. For nodes, `change` supplies a callback that blends one field, and a check that ends
 * the routine once the node is gone.
 */
#include "engine/animation/Tween.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"

namespace rz {
namespace {

// Dips below 0 before it rises: at t = 0.5 it gives about -0.088, so blends must cope with values
// outside 0 to 1.
float inBack(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

// The lowest of four parabolas is the bounce in force. At t = 0.5, x is 1.375 and the second one
// wins with 0.765625.
float outBounce(float t) {
    const auto arc = [x = t * 2.75f](float middle, float top) { return (x - middle) * (x - middle) + top; };
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

/// The frames of a tween, for as long as `goesOn` holds.
Routine steps(Timing timing, std::function<void(float)> apply, std::function<bool()> goesOn) {
    for (float elapsed = 0; elapsed < timing.seconds && goesOn();
         elapsed += timing.realTime ? gameTime().realDelta() : deltaTime()) {
        apply(eased(timing.ease, elapsed / timing.seconds));
        co_await nextFrame();
    }
    // The last frame rarely lands on the duration, so the end is set here. A duration of 0 skips
    // the loop, and its division, and comes straight here.
    if (goesOn()) apply(1);
}

template <class T>
Routine change(Ref<Node> node, T Node::*value, T to, Timing timing, T (*blend)(const T&, const T&, float)) {
    // The node must still exist here. Blending from this fixed value, not the current one, keeps
    // the motion on its curve.
    const T from = *node.*value;
    co_await steps(
        timing, [&](float t) { *node.*value = blend(from, to, t); }, [&] { return node && !node->destroyed(); });
}

Vec3 straight(const Vec3& from, const Vec3& to, float t) { return glm::mix(from, to, t); }
Quat shortestTurn(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, t); }

}  // namespace

float eased(Ease ease, float t) {
    // Pins both ends: OutElastic's formula alone would give about 1.0005 at t = 1.
    if (t <= 0 || t >= 1) return clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::InBack: return inBack(t);
        case Ease::OutBack: return 1 - inBack(1 - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * pi / 3);
    }
    return t;
}

Routine tween(Timing timing, std::function<void(float)> apply) {
    return steps(timing, std::move(apply), [] { return true; });
}

Routine moveTo(Ref<Node> node, Vec3 position, Timing timing) {
    return change(node, &Node::localPosition, position, timing, straight);
}

Routine scaleTo(Ref<Node> node, Vec3 scale, Timing timing) {
    return change(node, &Node::localScale, scale, timing, straight);
}

Routine turnTo(Ref<Node> node, Quat rotation, Timing timing) {
    return change(node, &Node::localRotation, rotation, timing, shortestTurn);
}

}  // namespace rz
