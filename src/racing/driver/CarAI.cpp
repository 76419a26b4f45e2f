/*
 * Drives a car by pressing its buttons and setting its yaw rate. A physics step measures the angle
 * to the steering point, casts rays for obstacles, picks side and pedals, and then checks whether
 * the car is stuck. Longer manoeuvres run as routines beside it: reversing, the pause after a
 * contact, and giving way to a car on the right. They change state that outlasts them when cut
 * short, so StopCo() stops them and also puts that state back.
 */
#include "racing/driver/CarAI.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "racing/car/Approach.h"
#include "racing/car/CarController.h"
#include "racing/car/CarRespawn.h"
#include "racing/driver/CarPathFollow.h"
#include "racing/race/PauseManager.h"
#include "racing/race/RaceLayers.h"
#include "racing/race/RaceTuning.h"

namespace rz::racing {
namespace {

// Angles are in degrees. Within deadAngle of the target no side is pressed, which leaves the car
// going straight instead of correcting back and forth.
constexpr float deadAngle = 2, fullRateAngle = 15, swerveFactor = 9, slidingSwerveFactor = 0.1f;
constexpr float blockedSpeed = 0.2f, carWaitBeforeBackwardDuration = 2, carBackwardDuration = 1;
constexpr int mostReverses = 3;
constexpr float stunningImpact = 1.5f, heavyImpact = 5;
constexpr float giveWayOffset = 0.15f, giveWayForce = 80;

}  // namespace

void CarAI::awake() {
    // The connection is made once and stays when the AI is disabled, hence the check.
    car_.landed.connect(*this, [this] {
        if (enabled()) F_RandomCarValues();
    });
    car_.body.contactBegan.connect(*this, [this](const Contact& contact) { feelContact(contact); });
}

void CarAI::onEnable() { car_.b_AutoAcceleration = true; }

void CarAI::initRandomValue() {
    car_.offsetSpeedDifficultyManager = skill.addGlobalSpeedOffset;
    F_RandomCarValues();
}

void CarAI::onDisable() {
    StopCo();
    car_.buttons = {};
    // steer() overwrites the yaw rate as it goes, so the next driver needs the tuned value back.
    car_.yawRate = tuning().car.yawRate;
    car_.b_AutoAcceleration = false;
}

void CarAI::StopCo() {
    stopRoutines();
    // A routine stopped midway never reaches its own closing lines, so a car caught reversing or
    // giving way would stay that way.
    CarMoveForward = true;
    car_.Force = CarController::usualForce;
}

void CarAI::F_RandomCarValues() {
    if (!allowRandomValues) return;
    lane.ChangeCarTargetPosition(draw(skill.waypoint));
    car_.randomSpeedOffset = draw(skill.speed);
    offsetRandomEulerAngle = draw(skill.rotation);
}

void CarAI::fixedUpdate() {
    if (racePaused() || b_Impact) return;
    if (car_.respawn.respawning() || car_.b_CountdownActivate) return car_.setPedals(false, false);

    // One manoeuvre at a time; the side rays are not cast while it runs.
    if (!givingWay_.running())
        if (CarController* other = carOnTheRight())
            givingWay_ = run(Take_Decision_Because_Car_Touch_Other_Car_On_His_Right(other->carAI));
    angle = bearing(node(), car_.carPathFollow.target().toWorld(lane.CarTarget));
    // During a stun nothing here touches the pedals, so they stay released as feelContact() left
    // them.
    if (!stunned_.running()) {
        steer(lookForObstacle());
        car_.setPedals(CarMoveForward, !CarMoveForward);
    }
    if (!car_.raceIsFinished) checkIfStuck();
}

void CarAI::checkIfStuck() {
    const bool blocked = car_._localVelovity() < blockedSpeed;
    if (blocked && !CheckCarVelocity && !stuck_.running()) stuck_ = run(WaitBeforeGoBackward());
    // With CheckCarVelocity off, a routine that has begun is left to run on even if the car gets
    // moving.
    if (blocked || !CheckCarVelocity) return;
    stuck_.stop();
    CarMoveForward = true;
}

std::optional<CarAI::Obstacle> CarAI::lookForObstacle() const {
    const Vec3 forward = node().forward(), right = node().right();
    const auto cast = [&](Vec3 from, Vec3 direction, float share) {
        return physics().raycast({node().toWorld(from), direction}, tuning().driver.raycastLength * share,
                                 Layers::of(layer::obstacle));
    };
    const Vec3 nose{0, 0, CarController::bodySize.z / 2};
    const Vec3 rightWheel = Suspension::RayCastWheels[0], leftWheel = Suspension::RayCastWheels[1];

    // The rays that fan out have the last word, so they are asked first.
    if (const auto hit = cast(leftWheel, forward - 0.4f * right, 0.7f)) return Obstacle{-1, hit->distance};
    if (const auto hit = cast(rightWheel, forward + 0.4f * right, 0.7f)) return Obstacle{1, hit->distance};
    // The side is chosen so that the car turns the way the surface faces: a normal leaning right
    // counts as an obstacle on the left. A surface met squarely counts as one on the right.
    if (const auto hit = cast(nose, forward, 1))
        return Obstacle{glm::dot(hit->normal, right) > 0 ? -1 : 1, hit->distance};
    if (const auto hit = cast(leftWheel, forward, 0.5f)) return Obstacle{-1, hit->distance};
    if (const auto hit = cast(rightWheel, forward, 0.5f)) return Obstacle{1, hit->distance};
    return {};
}

CarController* CarAI::carOnTheRight() const {
    // Two rays that cross beside the door: one from the front corner backward, one from the rear corner forward.
    const auto castFromCorner = [&](float end) {
        const Vec3 corner = node().toWorld(CarController::bodySize / 2.f * Vec3(1, 0, end));
        const Vec3 direction = node().rotation() * Vec3(0.2f, 0, -end);
        return physics().raycast({corner, direction}, 0.45f, Layers::of(layer::car), &car_.body);
    };
    const auto front = castFromCorner(1), rear = castFromCorner(-1);
    // Both rays must hit, so a car that only one corner sees does not count.
    return front && rear ? carOf(*rear->collider) : nullptr;
}

void CarAI::steer(const std::optional<Obstacle>& obstacle) {
    // Steering swaps the sides in reverse, so pressing toward the obstacle swings the nose away
    // from it. With nothing in sight it presses left.
    if (!CarMoveForward)
        car_.setSide(obstacle ? obstacle->side : -1);
    else if (obstacle)
        car_.setSide(-obstacle->side);
    else
        car_.setSide(std::abs(angle) > deadAngle ? int(glm::sign(angle)) : 0);

    const DriverTuning& driver = tuning().driver;
    const float rate = driver.CarAIEulerRotation + offsetRandomEulerAngle;
    if (obstacle) {
        // Starting again from 0 makes the car return to its line gradually once the obstacle is
        // gone.
        smoothAvoid = 0;
        // The curve's input grows as the obstacle nears: 0.5 at half the ray length, 1 at contact.
        car_.yawRate = driver.curveOvaidObstacle(1 - obstacle->distance / driver.raycastLength) * rate *
                       (car_.b_UseSlidingSystem ? slidingSwerveFactor : swerveFactor);
    } else {
        approach(smoothAvoid, 1, 0.5f);
        // An angle of 7.5 gives half the rate and 30 gives double; there is no upper limit here.
        car_.yawRate = smoothAvoid * (CarMoveForward ? std::abs(angle) / fullRateAngle : 2) * rate;
    }
}

void CarAI::feelContact(const Contact& contact) {
    const CarController* other = carOf(contact.other);
    // b_AutoAcceleration is on while a car's AI is enabled, so contacts between two AI cars are
    // ignored.
    if (!enabled() || !other || other->b_AutoAcceleration) return;
    if (contact.speed <= stunningImpact || stunned_.running()) return;
    car_.setPedals(false, false);
    // An impact of 3 stuns for half a second and one of 6 for a whole one.
    stunned_ = run(raceSeconds(contact.speed > heavyImpact ? 1 : 0.5f));
}

Routine CarAI::WaitBeforeGoBackward() {
    co_await raceSeconds(carWaitBeforeBackwardDuration);
    // The speed is checked again after the wait, and a car that got away by itself clears the
    // count.
    if (car_._localVelovity() >= blockedSpeed || car_.raceIsFinished) {
        HowManyTimeCarCantMove = 0;
    } else if (HowManyTimeCarCantMove++ == mostReverses) {
        HowManyTimeCarCantMove = 0;
        car_.respawn.RespawnTheCar();
    } else {
        // Only the flag changes here; fixedUpdate() turns it into pedals.
        CarMoveForward = false;
        co_await raceSeconds(carBackwardDuration);
        CarMoveForward = true;
    }
}

Routine CarAI::Take_Decision_Because_Car_Touch_Other_Car_On_His_Right(Ref<CarAI> other) {
    const auto moveApart = [&](float offset) {
        if (!allowRandomValues) return;
        lane.ChangeCarTargetPosition(-offset);
        other->lane.ChangeCarTargetPosition(offset);
    };
    co_await raceSeconds(1);
    moveApart(giveWayOffset);
    for (float passed = 0; passed < 3; passed += raceDelta()) {
        // Half a second in, the force is 40 lower; from one second on it stays 80 lower until the
        // loop ends.
        car_.Force = CarController::usualForce - giveWayForce * std::min(passed, 1.f);
        co_await nextFrame();
    }
    car_.Force = CarController::usualForce;
    // Puts both cars in the middle of the route, not back on the offsets they had drawn before.
    moveApart(0);
}

}  // namespace rz::racing
