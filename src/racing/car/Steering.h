#pragma once

#include "racing/car/CarControls.h"

namespace rz::racing {

/// The steering wheel, and how much of it the car obeys.
class Steering {
public:
    float btn_Rotation = 0;  ///< -1 is full left lock and 1 full right
    int turnDirection = 0;   ///< the side being steered to

    /// For a human the side first pressed keeps the wheel until it is released. A wheel that is `held`, by screen, key
    /// and stick at once, does not return to the middle.
    void turnWheel(const Controls& controls, bool human, bool held, float rotationSpeed);
    /// The share of the yaw rate to turn by in this step; negative to the left.
    float yawShare(float throttle, Vec3 localVelocity);

private:
    float ReachMaxRotation = 0;  ///< grows while a side is held, and quickens the wheel
    float DirBackward_ = 1;      ///< -1 when reversing, which swaps the sides
    float tmprotate = 0;         ///< 0 for a car that stands
};

}  // namespace rz::racing
