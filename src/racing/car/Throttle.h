#pragma once

#include "racing/car/CarControls.h"

namespace rz::racing {

/// The pedal. Braking is driving backward.
class Throttle {
public:
    float Input_Acceleration = 0;  ///< -1 to 1
    bool b_CarAccelerate = false;  ///< either pedal is down
    bool b_CarMoveForward = true;  ///< the last one pressed was the accelerator

    void press(const Controls& controls);
    /// Once a step while the wheels are on the ground.
    void engage();
    void floor() { Input_Acceleration = tmpmulti = 1; }
    /// The share of the drive force to apply.
    float drive() const { return tmpmulti * Input_Acceleration; }

private:
    float tmpmulti = 0;  ///< eases the drive in
};

}  // namespace rz::racing
