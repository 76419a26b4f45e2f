#pragma once

#include "racing/car/Grip.h"
#include "racing/car/Steering.h"
#include "racing/car/Suspension.h"
#include "racing/car/Throttle.h"
#include "racing/garage/Catalog.h"

namespace rz::racing {

class CarAI;
class CarPathFollow;
class CarPowerUps;
class CarRespawn;
class CarZones;
class cupgBody;
class Track;

/// A car in a race. It is the same for a human and for an AI driver, who presses the same buttons.
///
/// This class is the driving model. What else a car does is in the components that it adds beside itself; how it
/// looks and sounds is in `CarLook` and `CarSounds`, which only watch it.
class CarController : public Component {
public:
    static constexpr Vec3 bodySize{0.32f, 0.10f, 0.54f};
    static constexpr float usualForce = 120;

    CarController(const CarInfo& model, int playerNumber, bool isRival, const Track& track);

    /// Its place on the grid, from 1.
    const int playerNumber;
    /// Its index in the race's lists.
    int slot() const { return playerNumber - 1; }
    /// An AI has it from start to finish.
    const bool isRival;

    // --- Stats, and what changes them during a race

    float MaxSpeed, carAcc, CarRotationSpeed;
    float maxSpeedDef = 0;  ///< `MaxSpeed` without damage
    float randomSpeedOffset = 0, offsetSpeedDifficultyManager = 0;
    float offsetSpeedForMobile = 0, offsetRotationForMobile = 0;
    float boosterSpeed = 0;
    float Force = usualForce;
    float yawRate;       ///< degrees a second at full lock
    float handling = 1;  ///< multiplies the steering rate and the sideways grip

    bool b_AutoAcceleration = false;  ///< an AI drives, and keys and pad are not read
    bool b_CountdownActivate = true;
    bool raceIsFinished = false;
    bool powerUpBooster = false;  ///< full throttle without a pedal

    bool online = false;                ///< its driver cannot ask for a respawn
    bool b_IsMine = true;               ///< a car that is moved from elsewhere neither drives nor turns by itself
    bool b_UseSlidingSystem = false;    ///< switches the whole driving model off
    bool onlineNoFakeRotation = false;  ///< the body does not lean

    // --- Buttons, on the screen or under an AI driver's fingers

    Controls buttons;

    void Btn_AccelerationActivate() { setPedals(true, false); }
    void Btn_AccelerationDeactivate() { setPedals(false, false); }
    void Btn_BreakActivate() { buttons.backward = true; }
    void Btn_BreakDeactivate() { setPedals(false, false); }
    void Btn_LeftActivate() { setSide(-1); }
    void Btn_LeftDeactivate() { buttons.left = false; }
    void Btn_RightActivate() { setSide(1); }
    void Btn_RightDeactivate() { buttons.right = false; }
    void Btn_Respawn() { buttons.respawn = mayRespawn(); }

    void setPedals(bool forward, bool backward);
    /// -1 is left, 1 right and 0 neither.
    void setSide(int side);

    /// Reads the stored bindings again.
    void UpdateCarInputs();

    // --- Readings

    /// The speed on the display.
    int VKT_KMH() const;
    /// As it was before a pause, during one.
    float speed() const;
    float _localVelovity() const { return body.localVelocity().z; }
    /// Without a booster.
    float topSpeed() const {
        return MaxSpeed + randomSpeedOffset + offsetSpeedDifficultyManager + offsetSpeedForMobile;
    }
    bool racing() const { return !b_CountdownActivate && !raceIsFinished; }
    /// Only a human's tyres squeal and leave marks.
    bool skidding() const;
    bool onGround() const { return suspension.NumberOfWheelThatTouchGround >= 2; }

    /// At most once a second.
    Signal<> landed;

    // --- Parts

    RigidBody& body;
    Throttle throttle;
    Steering steering;
    Suspension suspension;
    Grip grip;
    CarPathFollow& carPathFollow;
    CarAI& carAI;
    cupgBody& gravityBody;
    CarRespawn& respawn;
    CarZones& zones;
    CarPowerUps& powerUps;

private:
    void start() override;
    void fixedUpdate() override;

    void VKT_carV1();
    Controls readControls();
    bool wheelIsHeld() const;
    bool mayRespawn() const;
    void noticeLanding();
    void driveOnGround();
    void turn();
    void capSpeed();
    void respawnIfStuck();
    void setPaused(bool paused);

    BoundControls bound_;
    bool b_MaxAccelerationAfterCountdown = true;
    float timerBeforeRespawn = 0, sinceLanding_ = 0;
    Vec3 pausedVelocity_;
};

/// The car that a collider belongs to, or null.
CarController* carOf(const Collider& collider);

}  // namespace rz::racing
