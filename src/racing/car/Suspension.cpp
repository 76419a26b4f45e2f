/*
 * Holds a car up by casting a ray down from each wheel point and pushing the body there with
 * spring and damper force. The push is a blend of the car's up axis and the world's, chosen by
 * speed and by whether the car coasts. Compressions and blend weights carry over between calls,
 * and the damper divides by one physics step, so carry() belongs in each step once.
 */
#include "racing/car/Suspension.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "racing/car/Approach.h"
#include "racing/race/RaceLayers.h"
#include "racing/race/RaceTuning.h"

namespace rz::racing {
namespace {

constexpr float restingSpeed = 0.5f, rollingSpeed = 2;
constexpr auto ground = Layers::of(layer::road);

/// From 0 for a slight slope to 1 for a wall; level ground and none give -1.
float steepnessUnder(const Node& car) {
    const auto hit = physics().raycast({car.position(), -car.up()}, 10, ground);
    const Vec3 uphill = hit ? normalizedOrZero(axis::up - hit->normal * hit->normal.y) : Vec3();
    // On a 45 degree slope, uphill lies 135 degrees from straight down, and 135 / 90 - 1 gives
    // 0.5.
    return uphill == Vec3() ? -1 : angleBetween(uphill, -axis::up) / 90 - 1;
}

}  // namespace

float Suspension::rideHeight() {
    const CarTuning& car = tuning().car;
    return car.restLength + car.mass * Physics::gravity.y / (car.springConstant * RayCastWheels.size());
}

void Suspension::carry(RigidBody& body, bool coasting) {
    const CarTuning& car = tuning().car;
    const Vec3 up = body.node().up();
    NumberOfWheelThatTouchGround = 0;
    for (std::size_t i = 0; i < RayCastWheels.size(); ++i) {
        const Vec3 point = body.node().toWorld(RayCastWheels[i]);
        const auto hit = physics().raycast({point, -up}, dis, ground);
        reach_[i] = hit ? hit->distance : dis;
        if (!hit) continue;

        ++NumberOfWheelThatTouchGround;
        const float before = std::exchange(compression_[i], car.restLength - hit->distance);
        const float force =
            car.springConstant * compression_[i] + car.damperConstant * (compression_[i] - before) / physicsStep;
        // Runs for each touching wheel, so the blend moves further in a step with four wheels down
        // than with one.
        blendPushDirection(body, coasting);
        body.addForceAt((up * Slide_01 + axis::up * Slide_02) * force, point);
    }
}

void Suspension::blendPushDirection(const RigidBody& body, bool coasting) {
    const auto blendToward = [&](float upright, float rate) {
        approach(Slide_01, 1 - upright, rate);
        approach(Slide_02, upright, rate);
    };
    const float speed = glm::length(body.velocity());
    if (coasting && speed >= restingSpeed && speed < rollingSpeed) {
        Slide_03 = 0;
        // Level ground gives -1, which sends the weights toward 2 and -1; they still add up to 1.
        return blendToward(steepnessUnder(body.node()), 0.1f);
    }
    // A push straight up has no downhill part, so it does not slide a resting car down a slope.
    const bool resting = coasting && speed < restingSpeed;
    approach(Slide_03, 1, 1);
    blendToward(resting ? 1 : 0, (resting ? 0.1f : 0.5f) * tuning().car.curve_01(Slide_03));
}

}  // namespace rz::racing
