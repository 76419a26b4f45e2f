#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rz::racing {

class CarController;
class Zone;

/// What the track's zones do to a car: obstacles, boosters, slow zones, loops, pickups and the pit stop.
class CarZones : public Component {
public:
    explicit CarZones(CarController& car) : car_(car) {}

    /// For the car's look and sound.
    Signal<> obstacleTouched, pointCollected, boostBegan, slowed, repaired;

    bool isBoost() const { return boost_.running(); }
    bool isSlow() const { return slow_.running(); }
    /// For a second after an obstacle hit.
    bool reeling() const { return reeling_ > 0; }
    /// Since the last repair.
    int hits() const { return hits_; }

    /// `speed` is in percent of the top speed. It takes the place of a boost under way.
    void BoosterSpeed(float speed, float durasi);
    void PitStopReset() { isPitStop = false; }
    /// Ends this car's pit stop, if it is making one, a second later.
    void ExitPitStop(bool isFixed);

private:
    void awake() override;

    void enter(Zone& zone);
    void touchObstacle(Zone& obstacle);
    void collectPoint(Zone& pickup);
    Routine HitObstacle();
    Routine boost(float speed, float durasi);
    Routine SlowSpeed();
    Routine PitStop();
    void repair();

    CarController& car_;
    RoutineHandle boost_, slow_;
    bool isPitStop = false;  ///< this lap's stop has been made
    bool inPit_ = false;
    int hits_ = 0, reeling_ = 0;
};

}  // namespace rz::racing
