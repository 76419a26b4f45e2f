#pragma once

#include "engine/physics/RigidBody.h"
#include "racing/track/TrackData.h"

namespace rz::racing {

/// The gravity of a loop, which takes the place of the world's while a car is in one.
class cupgBody : public Component {
public:
    explicit cupgBody(RigidBody& body) : body_(body) {}

    /// The loop that the car is in, or null.
    const LoopZone* loop() const { return loop_; }
    void enter(const LoopZone& loop);
    void leave();

private:
    void fixedUpdate() override;

    RigidBody& body_;
    const LoopZone* loop_ = nullptr;
    float dragdef = 0;
};

}  // namespace rz::racing
