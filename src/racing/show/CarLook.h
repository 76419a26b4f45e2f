#pragma once

#include "racing/garage/CarFigure.h"

namespace rz::racing {

class CarController;

/// Moves a car's figure as the car drives: wheels that steer, roll and follow the ground, and a body that leans.
class CarLook : public Component {
public:
    CarLook(const CarController& car, const CarInfo& model);

private:
    void update() override;

    void lean();
    void hangWheels();

    const CarController& car_;
    CarFigure& figure_;
    float wheelAngle_ = 0, tmpFakeBodyRotation = 0;
    std::array<float, 4> drop_{};
};

}  // namespace rz::racing
