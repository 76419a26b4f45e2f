/*
 * Moves the pedal value toward 1, -1 or 0 as the buttons say, and eases in the separate factor
 * that scales it.
 */
#include "racing/car/Throttle.h"

#include "racing/car/Approach.h"

namespace rz::racing {

void Throttle::press(const Controls& controls) {
    b_CarAccelerate = controls.forward || controls.backward;
    if (b_CarAccelerate) b_CarMoveForward = controls.forward;
    // Forward wins when both buttons are down.
    if (controls.forward)
        approach(Input_Acceleration, 1, 8);
    else
        approach(Input_Acceleration, controls.backward ? -1 : 0, 4);
}

void Throttle::engage() {
    if (Input_Acceleration != 0) tmpmulti = std::lerp(tmpmulti, 1.f, 4 * physicsStep);
}

}  // namespace rz::racing
