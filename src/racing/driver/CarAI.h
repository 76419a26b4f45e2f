#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "racing/driver/DifficultyManager.h"

namespace rz::racing {

class CarController;

/// A driver who presses the car's buttons and sets its yaw rate. The car is an AI's for as long as this is enabled.
class CarAI : public Component {
public:
    explicit CarAI(CarController& car) : car_(car) {}

    DriverSkill skill;
    /// It steers for a point this far to the right of the route.
    float laneOffset = 0;
    bool allowRandomValues = true;
    /// From its nose to that point; positive to the right.
    float angle = 0;

    /// Forgets whatever manoeuvre was under way.
    void startAfresh();

private:
    struct Obstacle {
        int side;  ///< -1 on the left, 1 on the right
        float distance;
    };

    void awake() override;
    void onEnable() override;
    void start() override;
    void fixedUpdate() override;
    void onDisable() override;

    void F_RandomCarValues();
    std::optional<Obstacle> lookForObstacle() const;
    CarController* carOnTheRight() const;
    void steer(const std::optional<Obstacle>& obstacle);
    void feelContact(const Contact& contact);
    Routine WaitBeforeGoBackward();
    Routine giveWay(Ref<CarAI> other);

    CarController& car_;
    float smoothAvoid = 0, offsetRandomEulerAngle = 0;
    bool CarMoveForward = true;
    int HowManyTimeCarCantMove = 0;
    RoutineHandle stuck_, stunned_, givingWay_;
};

}  // namespace rz::racing
