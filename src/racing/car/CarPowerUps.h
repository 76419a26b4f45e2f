#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "racing/race/PowerUpStat.h"

namespace rz::racing {

class CarController;

/// The two helps that a player calls for: the armed power-up and the assistant driver. Each does nothing until it
/// has recovered from its last use.
class CarPowerUps : public Component {
public:
    explicit CarPowerUps(CarController& car) : car_(car) {}

    /// Either has begun.
    Signal<> called;

    void use(const statPU& powerUp);
    void AIMode();

    /// Obstacles and slow zones do nothing to the car.
    bool isImune() const { return shielded_ || assisted_; }

private:
    Routine Imune(float durasi);
    Routine MaxSpeedPowerUp(float value, float durasi);
    Routine HandlingPowerUp(float value, float durasi);
    Routine coolDown(float cooldown, bool byFrames);
    Routine assist();

    CarController& car_;
    RoutineHandle cooling_, assistant_;
    bool shielded_ = false, assisted_ = false;
};

}  // namespace rz::racing
