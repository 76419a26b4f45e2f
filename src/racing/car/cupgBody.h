#pragma once

#include "engine/physics/RigidBody.h"
#include "racing/track/cupgManager.h"

namespace rz::racing {

/// The gravity of a loop, which takes the place of the world's while a car is in one.
class cupgBody : public Component {
public:
    explicit cupgBody(RigidBody& body) : body_(body) {}

    /// One push on entering, multiplied by the source's gravity.
    Vec3 InitForce{0};
    /// Its square multiplies `gType::Standart` gravity.
    float timeInAir = 1;

    /// The loop that the car is in, or null.
    const LoopZone* loop() const { return cm ? &cm->loop : nullptr; }
    void enter(const cupgManager& source);
    void leave();
    /// For one physics step. A car right on the point is not pulled.
    void pullToward(Vec3 point, float acceleration);

private:
    void fixedUpdate() override;
    void turnSideOutward();

    RigidBody& body_;
    const cupgManager* cm = nullptr;
    float dragdef = 0;
};

}  // namespace rz::racing
