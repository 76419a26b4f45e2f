#pragma once

#include "engine/scene/World.h"
#include "racing/car/cupgBody.h"

namespace rz::racing {

/// Pulls every car toward one point, in a loop or not.
class cupgAttractor : public Component {
public:
    float pull = 9.8f;
    Vec3 point{0};

private:
    void fixedUpdate() override {
        for (cupgBody* body : world().findAll<cupgBody>()) body->pullToward(point, pull);
    }
};

}  // namespace rz::racing
