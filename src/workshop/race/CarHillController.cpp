/*
 * Each update turns pedal or axis input into a motor speed, which each physics step hands to both
 * wheels.
 */
#include "workshop/race/CarHillController.h"

#include "workshop/Bench.h"

namespace rz::workshop {

constexpr float speed = 1500, motorTorque = 10000;

void CarHillController::update() {
    const float vertical = pedal != 0 ? pedal : directionAxes().y;
    log::debug("{}", vertical);
    movement = -vertical * speed;
}

void CarHillController::fixedUpdate() {
    for (WheelJoint2D* wheel : {&backWheel, &frontWheel}) {
        // At zero the motor is off, so the wheels turn freely instead of being held still.
        wheel->useMotor = movement != 0;
        wheel->motorSpeed = movement;
        wheel->maxMotorTorque = motorTorque;
    }
}

}  // namespace rz::workshop
