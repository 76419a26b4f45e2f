/*
 * Drives one car, one physics step at a time. `fixedUpdate` runs `VKT_carV1` unless the race is
 * paused, the car is lifted or the sliding system is on. Controls pass through throttle, steering
 * and suspension first, because the wheel count decides whether the car is pushed and how it
 * turns; the speed cap follows. Other components act on the car by writing fields such as
 * `boosterSpeed`, `handling` or `MaxSpeed`, which the next step reads.
 */
#include "racing/car/CarController.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "racing/car/CarPowerUps.h"
#include "racing/car/CarRespawn.h"
#include "racing/car/CarZones.h"
#include "racing/car/SlowDownCar.h"
#include "racing/car/cupgBody.h"
#include "racing/driver/CarAI.h"
#include "racing/driver/CarPathFollow.h"
#include "racing/race/PauseManager.h"
#include "racing/race/RaceLayers.h"
#include "racing/race/RaceTuning.h"

namespace rz::racing {
namespace {

constexpr float aiSpeedFactor = 1.2f;
constexpr float kmhPerSpeed = 220.f / 5;
constexpr float standingSpeed = 0.1f, creepingSpeed = 0.5f, squealingSpeed = 6;
constexpr float stuckSeconds = 2;

/// Pointed like a boat: a flat nose would rest squarely against a rail, where this one slides off and along it.
HullShape outline() {
    // The radius is half the height, so `half.y` comes to 0 and the five points lie in one plane:
    // 0.16 - 0.05 gives 0.11 sideways, 0.27 - 0.05 gives 0.22 along.
    const float radius = CarController::bodySize.y / 2;
    const Vec3 half = CarController::bodySize / 2.f - radius;
    const float shoulder = half.z * 0.45f;
    return {
        {{0, 0, half.z}, {half.x, 0, shoulder}, {-half.x, 0, shoulder}, {half.x, 0, -half.z}, {-half.x, 0, -half.z}},
        radius};
}

RigidBody& addBody(Node& node) {
    const CarTuning& car = tuning().car;
    node.layer = layer::car;
    auto& body =
        node.add<RigidBody>(outline(), BodyOptions{car.mass, car.inertiaScale}, ColliderOptions{.friction = 0});
    body.drag = car.drag;
    body.setCenterOfMass({0, car.centerOfMassHeight, 0});
    return body;
}

}  // namespace

// Members are built in the order of their declaration, so `body` exists before `cupgBody` takes
// it. The components receive a car still under construction, and must not use its later members in
// their constructors.
CarController::CarController(const CarInfo& model, int playerNumber, bool isRival, const Track& track)
    : playerNumber(playerNumber),
      isRival(isRival),
      MaxSpeed(model.MaxSpeed),
      carAcc(model.carAcc),
      CarRotationSpeed(model.CarRotationSpeed),
      yawRate(tuning().car.yawRate),
      body(addBody(node())),
      carPathFollow(node().add<CarPathFollow>(*this, track)),
      carAI(node().add<CarAI>(*this)),
      gravityBody(node().add<cupgBody>(body)),
      respawn(node().add<CarRespawn>(*this)),
      zones(node().add<CarZones>(*this)),
      powerUps(node().add<CarPowerUps>(*this)) {
    node().add<SlowDownCar>(*this);
    carAI.setEnabled(isRival);
}

void CarController::start() {
    UpdateCarInputs();
    // The rival's factor comes before the copy, since damage and repair work from `maxSpeedDef`: a
    // model speed of 5 gives a rival 6 in both.
    if (isRival) MaxSpeed *= aiSpeedFactor;
    maxSpeedDef = MaxSpeed;
    PauseManager::instance->changed.connect(*this, [this](bool paused) { setPaused(paused); });
}

void CarController::setPedals(bool forward, bool backward) {
    buttons.forward = forward;
    buttons.backward = backward;
}

void CarController::setSide(int side) {
    buttons.left = side < 0;
    buttons.right = side > 0;
}

void CarController::UpdateCarInputs() { bound_ = BoundControls(playerNumber); }

int CarController::VKT_KMH() const { return int(std::nearbyint(speed() * kmhPerSpeed)); }

float CarController::speed() const { return glm::length(racePaused() ? pausedVelocity_ : body.velocity()); }

bool CarController::skidding() const {
    if (b_AutoAcceleration || respawn.lifted()) return false;
    // A reeling or slowed car skids even in the air or at a standstill; only drifting needs the
    // ground and a speed above 6.
    return zones.reeling() || zones.isSlow() ||
           (onGround() && grip.drifting() && std::abs(_localVelovity()) > squealingSpeed);
}

void CarController::fixedUpdate() {
    if (!racePaused() && !respawn.lifted() && !b_UseSlidingSystem) VKT_carV1();
}

void CarController::VKT_carV1() {
    const Controls controls = readControls();
    if (controls.respawn && mayRespawn()) return respawn.RespawnTheCar();

    throttle.press(controls);
    steering.turnWheel(controls, !b_AutoAcceleration, wheelIsHeld(),
                       (CarRotationSpeed + offsetRotationForMobile) * handling);
    suspension.carry(body, throttle.Input_Acceleration == 0);
    noticeLanding();
    if (onGround()) driveOnGround();
    turn();
    capSpeed();
    if (!throttle.b_CarAccelerate && speed() < creepingSpeed) grip.settle();
    respawnIfStuck();
}

Controls CarController::readControls() {
    const Controls controls = b_AutoAcceleration ? buttons : buttons | bound_.read();
    // A press of the button counts for one step. It is cleared even during a respawn, so it can't
    // fire afterwards.
    buttons.respawn = false;
    return respawn.respawning() ? Controls{} : controls;
}

bool CarController::wheelIsHeld() const {
    return !b_AutoAcceleration && (buttons.left || buttons.right) && bound_.steersWithKeyAndStick();
}

bool CarController::mayRespawn() const { return racing() && !respawn.respawning() && !b_AutoAcceleration && !online; }

void CarController::noticeLanding() {
    // Only a reported landing resets the timer, so bounces within the next second stay silent.
    sinceLanding_ += physicsStep;
    if (sinceLanding_ < 1 || body.localVelocity().y >= -0.2f || suspension.NumberOfWheelThatTouchGround <= 2) return;
    if (!physics().raycast({node().position(), -axis::up}, 0.3f, Layers::of(layer::road))) return;
    sinceLanding_ = 0;
    landed();
}

void CarController::driveOnGround() {
    if (boosterSpeed == 0) grip.hold(body, handling);
    throttle.engage();
    if (racing() && (throttle.b_CarAccelerate || powerUpBooster)) {
        // The exchange stands first so that the flag is spent on the first driven step, pedal or
        // not. That step, and each one boosted without a pedal, gets `floor` and `bite`.
        if (std::exchange(b_MaxAccelerationAfterCountdown, false) || !throttle.b_CarAccelerate) {
            throttle.floor();
            grip.bite();
        }
        const CarTuning& car = tuning().car;
        if (b_IsMine)
            body.addForceAt(node().forward() * Force * car.curveAcceleration(1) * throttle.drive(),
                            node().toWorld({0, car.driveHeight, 0}));
    }
    if (b_IsMine) grip.dampSpin(body);
    grip.followWheel(steering.btn_Rotation);
}

void CarController::turn() {
    const bool airborne = suspension.NumberOfWheelThatTouchGround == 0;
    const float share = steering.yawShare(throttle.Input_Acceleration, body.localVelocity()) *
                        (airborne && b_AutoAcceleration ? 0.7f : 1);
    // A car that barely rolls cannot turn on the spot. A `handling` of 1.3 turns it 30% further in
    // the same step.
    if (b_IsMine && std::abs(_localVelovity()) > standingSpeed && !b_CountdownActivate)
        node().localRotation *= turnAbout(axis::up, yawRate * handling * share * physicsStep);
}

// With a top speed of 5 and a booster of 2, a car that passes 5 is set to 7 and held there; below
// 5 the booster adds nothing.
void CarController::capSpeed() {
    // This is also the only way in which a booster's speed reaches the car.
    if (speed() > topSpeed()) body.setVelocity(glm::normalize(body.velocity()) * (topSpeed() + boosterSpeed));
}

void CarController::respawnIfStuck() {
    const bool helpless = b_AutoAcceleration || suspension.NumberOfWheelThatTouchGround == 0;
    // Any step that fails the test starts the count again, so it takes two unbroken seconds. A
    // human's car that stands with a wheel on the ground is left alone.
    timerBeforeRespawn = racing() && helpless && speed() < standingSpeed ? timerBeforeRespawn + physicsStep : 0;
    if (timerBeforeRespawn < stuckSeconds) return;
    timerBeforeRespawn = 0;
    respawn.RespawnTheCar();
}

void CarController::setPaused(bool paused) {
    if (paused) pausedVelocity_ = body.velocity();
    body.setKinematic(paused);
    if (!paused) body.setVelocity(pausedVelocity_);
}

CarController* carOf(const Collider& collider) { return collider.node().tryGet<CarController>(); }

}  // namespace rz::racing
