/*
 * Gives the race's tuning table its shape: one `RaceTuning` that nests the settings for cars,
 * drivers, camera, countdown and starting switches. The fields have no values of their own here,
 * and each struct names them again in `RZ_FIELDS`, so a renamed field changes in both places.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"

namespace rz::racing {

/// What all cars share. content/racing/rules/tuning.json explains each value.
struct CarTuning {
    float mass, inertiaScale, drag;
    float restLength, springConstant, damperConstant;
    float yawRate, centerOfMassHeight, driveHeight;
    Curve curveAcceleration, curveRotation, curve_01;
    RZ_FIELDS(mass, inertiaScale, drag, restLength, springConstant, damperConstant, yawRate, centerOfMassHeight,
              driveHeight, curveAcceleration, curveRotation, curve_01)
};

struct DriverTuning {
    float raycastLength, CarAIEulerRotation;
    Curve curveOvaidObstacle;
    RZ_FIELDS(raycastLength, CarAIEulerRotation, curveOvaidObstacle)
};

struct CameraTuning {
    // The dampings are rates per second: a value of 4 closes 8% of the remaining gap in a frame of
    // 0.02 s.
    float distance, height, rotationDamping, heightDamping, targetHeight, fieldOfView, boostedFieldOfView;
    RZ_FIELDS(distance, height, rotationDamping, heightDamping, targetHeight, fieldOfView, boostedFieldOfView)
};

struct CountdownStep {
    std::string text, sound;
    RZ_FIELDS(text, sound)
};

/// The switches that a race starts with.
struct InventoryCar {
    // Without `b_LapCounter`, `LapCounter::cross` drops every crossing, so no car finishes.
    bool b_Countdown, b_LapCounter, b_mobile;
    float mobileMaxSpeedOffset, mobileWheelStearingOffsetReactivity;
    RZ_FIELDS(b_Countdown, b_LapCounter, b_mobile, mobileMaxSpeedOffset, mobileWheelStearingOffsetReactivity)
};

struct RaceTuning {
    int lapNumber;
    float loopGravity;
    std::vector<CountdownStep> countdown;
    InventoryCar inventory;
    CarTuning car;
    DriverTuning driver;
    CameraTuning camera;
    RZ_FIELDS(lapNumber, loopGravity, countdown, inventory, car, driver, camera)
};

const RaceTuning& tuning();

}  // namespace rz::racing
