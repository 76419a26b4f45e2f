#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "racing/driver/DifficultyManager.h"

namespace rz::racing {

class CarController;

/// The point that a driver steers for, beside the route. Zones and other drivers move it too.
struct CheckOtherCarCollision {
    Vec3 CarTarget{0};  ///< in the axes of the route

    void ChangeCarTargetPosition(float NewPosX) { CarTarget = {NewPosX, 0, 0}; }
};

/// A driver who presses the car's buttons and sets its yaw rate. The car is an AI's for as long as this is enabled.
class CarAI : public Component {
public:
    explicit CarAI(CarController& car) : car_(car) {}

    DriverSkill skill;
    CheckOtherCarCollision lane;
    bool allowRandomValues = true;
    bool b_Impact = false;          ///< it does nothing at all, and the buttons stay as they are
    bool CheckCarVelocity = false;  ///< it begins no reversing, and gives one up once the car moves on
    /// From its nose to the point it steers for; positive to the right.
    float angle = 0;

    /// Forgets whatever manoeuvre was under way.
    void StopCo();

private:
    struct Obstacle {
        int side;  ///< -1 on the left, 1 on the right
        float distance;
    };

    void awake() override;
    void onEnable() override;
    void start() override { initRandomValue(); }
    void fixedUpdate() override;
    void onDisable() override;

    void initRandomValue();
    void F_RandomCarValues();
    std::optional<Obstacle> lookForObstacle() const;
    CarController* carOnTheRight() const;
    void steer(const std::optional<Obstacle>& obstacle);
    void feelContact(const Contact& contact);
    void checkIfStuck();
    Routine WaitBeforeGoBackward();
    Routine Take_Decision_Because_Car_Touch_Other_Car_On_His_Right(Ref<CarAI> other);

    CarController& car_;
    float smoothAvoid = 0, offsetRandomEulerAngle = 0;
    bool CarMoveForward = true;
    int HowManyTimeCarCantMove = 0;
    RoutineHandle stuck_, stunned_, givingWay_;
};

}  // namespace rz::racing
