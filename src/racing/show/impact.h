#pragma once

#include <array>

#include "engine/render/Particles.h"

namespace rz::racing {

class CarController;

/// Sparks where a car's body strikes something. With all of its pool alight, a further contact gets none.
class impact : public Component {
public:
    explicit impact(CarController& car);

private:
    struct Spark {
        Particles* emitter;
        RoutineHandle alight;
    };
    static constexpr int amountToPool = 3;

    void start() override;
    Spark* GetPooledObject();

    CarController& carControl;
    std::array<Spark, amountToPool> pooledObjects;
};

}  // namespace rz::racing
