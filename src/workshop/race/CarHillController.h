#pragma once

#include "engine/physics/WheelJoint2D.h"

namespace rz::workshop {

/// A flat test car on two driven wheels. Up drives it to the right, and down to the left.
class CarHillController : public Component {
public:
    CarHillController(WheelJoint2D& back, WheelJoint2D& front) : backWheel(back), frontWheel(front) {}

    /// From the screen's pedals, -1 to 1.
    float pedal = 0;

private:
    void update() override;
    void fixedUpdate() override;

    WheelJoint2D &backWheel, &frontWheel;
    float movement = 0;
};

}  // namespace rz::workshop
