#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "racing/car/CarController.h"
#include "racing/race/RaceLayers.h"

namespace rz::racing {

/// Brakes a car just before it runs into a rail or another car.
class SlowDownCar : public Component {
public:
    explicit SlowDownCar(CarController& car) : car_(car) {}

private:
    static constexpr float rayDistance = 0.2f, speedKept = 0.9f;

    void update() override {
        if (!car_.throttle.b_CarMoveForward) return;
        const Ray ahead{node().toWorld({0, 0, CarController::bodySize.z / 4}), node().forward()};
        if (physics().raycast(ahead, rayDistance, Layers::of(layer::rail, layer::car), &car_.body))
            car_.body.setVelocity(car_.body.velocity() * speedKept);
    }

    CarController& car_;
};

}  // namespace rz::racing
