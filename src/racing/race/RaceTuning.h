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
    float distance, height, rotationDamping, heightDamping, targetHeight, fieldOfView, boostedFieldOfView;
    RZ_FIELDS(distance, height, rotationDamping, heightDamping, targetHeight, fieldOfView, boostedFieldOfView)
};

struct CountdownStep {
    std::string text, sound;
    RZ_FIELDS(text, sound)
};

struct RaceTuning {
    int lapNumber;
    float loopGravity;
    std::vector<CountdownStep> countdown;
    CarTuning car;
    DriverTuning driver;
    CameraTuning camera;
    RZ_FIELDS(lapNumber, loopGravity, countdown, car, driver, camera)
};

const RaceTuning& tuning();

}  // namespace rz::racing
