#pragma once

#include "engine/scene/Node.h"

namespace rz {

struct SwayStyle {
    float bob = 0;    ///< distance up and down
    float drift = 0;  ///< distance from side to side
    float rock = 0;   ///< degrees either way
    float pulse = 0;  ///< share by which it grows and shrinks
    float spin = 0;   ///< degrees a second
    float period = 2.4f;
};

/// Keeps a widget or a sprite gently alive, on top of whatever else moves it. It runs in real time, each in a
/// phase of its own.
class Sway : public Component {
public:
    explicit Sway(SwayStyle style);

    SwayStyle style;

private:
    void update() override;

    float phase_;
    Vec3 shift_;
    float angle_ = 0, scale_ = 1;
};

template <class T>
T& sway(T& component, SwayStyle style) {
    component.node().template add<Sway>(style);
    return component;
}

}  // namespace rz
