#pragma once

#include "engine/core/Time.h"
#include "racing/car/CarController.h"

namespace rz::playtest {

/// Drives the player's car as a careful player would: by looking at the road and pressing the bound keys.
class KeyDriver {
public:
    /// With `toPit` it steers into the pit lane when it comes by.
    explicit KeyDriver(bool toPit = false) : toPit_(toPit) {}
    ~KeyDriver() { hold({}); }

    /// Once a frame.
    void drive() { hold(decide()); }

    racing::Controls decide();
    /// Presses and releases keys until these are the ones held.
    void hold(const racing::Controls& wanted);

private:
    float chooseLane(const racing::CarController& car) const;

    bool toPit_;
    racing::Controls held_;
    float lane_ = 0;
    double lastMoving_ = gameTime().now();
};

}  // namespace rz::playtest
