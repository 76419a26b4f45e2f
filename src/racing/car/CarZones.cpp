/*
 * Gives each kind of trigger zone its effect on the car. `awake` listens to the body, `enter`
 * picks the case, and the lasting effects run as routines that change fields `CarController` reads
 * in its steps, such as `boosterSpeed` and `MaxSpeed`. A pit stop is split in two: `PitStop` opens
 * the interruption and shows the screen, and `ExitPitStop` later repairs the car if asked and
 * closes it.
 */
#include "racing/car/CarZones.h"

#include "racing/car/CarController.h"
#include "racing/car/CarPowerUps.h"
#include "racing/car/CarRespawn.h"
#include "racing/car/cupgBody.h"
#include "racing/race/PauseManager.h"
#include "racing/race/RaceDisplay.h"
#include "racing/store/SavedScripts.h"
#include "racing/track/Explode.h"
#include "racing/track/PointPickup.h"
#include "racing/track/Zone.h"

namespace rz::racing {
namespace {

constexpr int pickupPoints = 10, repairPoints = 500;
constexpr float damagePerHit = 0.1f, leastSpeedShare = 0.6f;
constexpr float boosterPadSeconds = 1, boostFadeStep = 0.1f;
constexpr float slowBrakeForce = 100, slowSeconds = 3;

}  // namespace

void CarZones::awake() {
    car_.body.triggerEntered.connect(*this, [this](Collider& other) {
        if (auto* zone = dynamic_cast<Zone*>(&other)) enter(*zone);
    });
}

void CarZones::enter(Zone& zone) {
    using enum Zone::Kind;
    switch (zone.kind) {
        case RespawnZone: return car_.respawn.RespawnTheCar();
        case Obstacle: return touchObstacle(zone);
        case Booster:
            // A pad does nothing during a boost, whereas a power-up calls `BoosterSpeed` directly
            // and replaces the one under way.
            if (!isBoost()) BoosterSpeed(float(zone.percent), boosterPadSeconds);
            return;
        case Slow:
            if (!isSlow() && !car_.powerUps.isImune()) slow_ = run(SlowSpeed());
            return;
        case Loop: return car_.gravityBody.enter(*zone.source);
        case Point: return collectPoint(zone);
        case EndLoop: return car_.gravityBody.leave();
        case Zone::Kind::PitStop:
            // The exchange stands last, so an AI driver or a car that is not racing does not use
            // up the flag.
            if (car_.racing() && !car_.b_AutoAcceleration && !std::exchange(isPitStop, true)) run(this->PitStop());
            return;
    }
}

void CarZones::touchObstacle(Zone& obstacle) {
    // Immunity spares the car, not the obstacle, which explodes either way.
    if (!car_.powerUps.isImune()) run(HitObstacle());
    obstacle.node().get<Explode>().Exploding();
    obstacleTouched();
    if (!car_.b_AutoAcceleration) raceDisplay().showDamageNotice(car_.slot(), true);
}

void CarZones::collectPoint(Zone& pickup) {
    if (!car_.b_AutoAcceleration) {
        store().jumlahPoint += pickupPoints;
        ++store().packagingYangDidapat;
        raceDisplay().UpdateScore();
    }
    pickup.node().get<PointPickup>().ActivePoint(*this);
    pointCollected();
}

Routine CarZones::HitObstacle() {
    if (car_.respawn.respawning() || racePaused()) co_return;
    ++hits_;
    ++reeling_;
    co_await seconds(1);
    --reeling_;
    // The loss is a share of the undamaged speed: from 5, hits give 4.5, 4, 3.5 and 3, where the
    // floor of 60% holds.
    car_.MaxSpeed = std::max(car_.MaxSpeed - car_.maxSpeedDef * damagePerHit, car_.maxSpeedDef * leastSpeedShare);
}

void CarZones::BoosterSpeed(float speed, float durasi) {
    // Without the stop the old routine would go on fading the new boost.
    boost_.stop();
    boost_ = run(boost(speed, durasi));
    boostBegan();
}

Routine CarZones::boost(float speed, float durasi) {
    // With a `MaxSpeed` of 5, a `speed` of 40 gives 2, which later fades over about two seconds.
    car_.boosterSpeed = car_.MaxSpeed * speed / 100;
    if (!car_.isRival) raceDisplay().showBoost(car_.slot(), true);
    co_await seconds(durasi);
    for (; car_.boosterSpeed >= 0; co_await seconds(0.1f)) car_.boosterSpeed -= boostFadeStep;
    // The loop ends below zero, and `driveOnGround` holds the grip only at exactly 0.
    car_.boosterSpeed = 0;
    if (!car_.isRival) raceDisplay().showBoost(car_.slot(), false);
}

Routine CarZones::SlowSpeed() {
    car_.grip.BrakeForce = slowBrakeForce;
    slowed();
    co_await seconds(slowSeconds);
    car_.grip.BrakeForce = Grip::usualBrakeForce;
}

Routine CarZones::PitStop() {
    ++store().totalPitStop;
    inPit_ = true;
    PauseManager::instance->open(Interruption::PitStop);
    co_await seconds(0.3f);
    PauseManager::instance->hold(Interruption::PitStop);
    co_await seconds(0.5f);
    raceDisplay().showPitStop(true);
}

void CarZones::ExitPitStop(bool isFixed) {
    // Only the first call after a pit stop has begun gets through, so the repair and its points
    // come once.
    if (!std::exchange(inPit_, false)) return;
    after(1, [this, isFixed] {
        raceDisplay().showPitStop(false);
        if (isFixed) repair();
        PauseManager::instance->close(Interruption::PitStop);
    });
}

void CarZones::repair() {
    store().jumlahPoint += repairPoints;
    car_.MaxSpeed = car_.maxSpeedDef;
    hits_ = 0;
    raceDisplay().UpdateScore();
    raceDisplay().showDamageNotice(car_.slot(), false);
    repaired();
}

}  // namespace rz::racing
