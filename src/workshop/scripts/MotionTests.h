#pragma once

#include "engine/physics/RigidBody2D.h"

namespace rz::workshop {

/// A jump up and to the right.
class TestingLoncat : public Component {
public:
    explicit TestingLoncat(RigidBody2D& player) : Player(player) {}

    Ref<RigidBody2D> Player;

    void loncat() { Player->addImpulse({10, 10}); }
};

/// Leans its object toward the slope of the ground beneath it, until the two are nearly alike.
class test : public Component {
    void update() override;
};

}  // namespace rz::workshop
