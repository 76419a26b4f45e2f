/*
 * Poses a car's figure in each frame from the state of its controller, which it reads but does not
 * change. The steering angle, the lean and the four wheel drops are kept between frames, since
 * each is eased from its last value by `approach`. During a pause `update` returns first, so the
 * whole pose freezes.
 */
#include "racing/show/CarLook.h"

#include "racing/car/Approach.h"
#include "racing/car/CarController.h"
#include "racing/car/CarRespawn.h"
#include "racing/driver/CarAI.h"
#include "racing/garage/WornHelmet.h"
#include "racing/race/PauseManager.h"
#include "shell/content/Assetbundle.h"

namespace rz::racing {
namespace {

constexpr float fullWheelAngle = 20, BodyRotationValue = 2;
constexpr float leastLeaningSpeed = 0.2f, leastLeaningBearing = 10;

// The figure sits one ride height below the car's node; `hangWheels` subtracts the same height, so
// a drop of 0 means a wheel at its normal place.
CarFigure& addFigure(Node& car, const CarInfo& model) {
    const Vec3 ground{0, -Suspension::rideHeight(), 0};
    return _Assetbundle::Instance->Instantiate(model.name, ground, {}, car, GameType::Vrumbo).get<CarFigure>();
}

}  // namespace

CarLook::CarLook(const CarController& car, const CarInfo& model) : car_(car), figure_(addFigure(node(), model)) {
    // The child drives the first car.
    if (car.playerNumber == 1) figure_.wearHelmet(wornHelmet());
}

void CarLook::update() {
    if (racePaused()) return;
    figure_.show(!car_.respawn.lifted());
    figure_.showShadow(car_.onGround());
    approach(wheelAngle_, fullWheelAngle * glm::sign(car_.steering.btn_Rotation), 100);
    figure_.steer(wheelAngle_);
    figure_.roll(car_._localVelovity() * deltaTime());
    if (!car_.onlineNoFakeRotation) lean();
    hangWheels();
}

void CarLook::lean() {
    // An AI's wheel is never still, so its car leans slowly, and only into a real bend.
    const bool ai = car_.b_AutoAcceleration;
    const bool leaning = car_.speed() > leastLeaningSpeed && (!ai || std::abs(car_.carAI.angle) > leastLeaningBearing);
    // With a `turnDirection` of 1 a player's car leans to 2 and an AI's to 4.
    const float angle = float(car_.steering.turnDirection) * (ai ? BodyRotationValue + 2 : BodyRotationValue);
    approach(tmpFakeBodyRotation, leaning ? angle : 0, ai ? 10 : 100);
    figure_.lean(tmpFakeBodyRotation);
}

void CarLook::hangWheels() {
    for (int wheel = 0; wheel < std::ssize(drop_); ++wheel) {
        const float toGround = car_.suspension.reach(wheel) - Suspension::rideHeight();
        // A touching wheel takes its drop at once, to stay on the ground over bumps; one in the
        // air eases down.
        if (car_.suspension.touches(wheel))
            drop_[wheel] = toGround;
        else
            approach(drop_[wheel], toGround, 1);
        figure_.dropWheel(wheel, drop_[wheel]);
    }
}

}  // namespace rz::racing
