/*
 * Shows a car's state as particles and a shield sprite. The emitters are children of the car's
 * node; brief events such as a hit or a collected point reach them through signals, while lasting
 * states are read from the car anew in each update. A race pause freezes the particles through
 * `PauseManager::changed`.
 */
#include "racing/show/CarEffects.h"

#include "racing/car/CarController.h"
#include "racing/car/CarPowerUps.h"
#include "racing/car/CarRespawn.h"
#include "racing/car/CarZones.h"
#include "racing/race/PauseManager.h"
#include "racing/show/EffectStyles.h"

namespace rz::racing {
namespace {

constexpr Vec3 exhaust{0, -0.03f, -0.3f}, engineBay{0.08f, 0.06f, -0.24f}, bonnet{0, 0.02f, 0.12f},
    rearWheels{0, -0.1f, -0.24f}, roof{0, 0.1f, 0};
constexpr float shieldWidth = 0.72f;
constexpr Color shieldColor = rgb(0x8fe6ff), assistantColor = rgb(0xffe27a);
constexpr float smokeSizePerHit = 0.022f;
constexpr int mostSmokeHits = 4;
constexpr float leastDustSpeed = 1.5f;

}  // namespace

CarEffects::CarEffects(CarController& car)
    : car_(car),
      nitroEffect(addEmitter(effects::flame(), exhaust)),
      smoke(addEmitter(effects::smoke(), engineBay)),
      slowEffect(addEmitter(effects::mud(), rearWheels)),
      dust_(addEmitter(effects::dust(), rearWheels)),
      handling_(addEmitter(effects::stardust(), rearWheels)),
      RespawnCloud(addEmitter(effects::cloud(), {})),
      pointEffect(addEmitter(effects::stars(), roof)),
      hit_(addEmitter(effects::bang(), bonnet)),
      powerUpEffect(node().addChild("Shield", {0, 0.07f, -0.28f}).add<Sprite>("racing/effects/shield", shieldWidth)) {
    powerUpEffect.facesCamera = true;
    powerUpEffect.hide();
}

Particles& CarEffects::addEmitter(const ParticleStyle& style, Vec3 place) {
    return node().addChild("Effect", place).add<Particles>(style, false);
}

void CarEffects::start() {
    car_.zones.pointCollected.connect(*this, [this] { pointEffect.play(); });
    car_.zones.repaired.connect(*this, [this] { pointEffect.play(); });
    car_.zones.obstacleTouched.connect(*this, [this] { hit_.play(); });
    // The direction is ignored, so a puff marks both the lift and the return.
    car_.respawn.liftChanged.connect(*this, [this](bool) { RespawnCloud.play(); });
    PauseManager::instance->changed.connect(*this, [this](bool paused) {
        // The search takes in all particles below the car's node, whichever component has put them
        // there.
        for (Particles* emitter : node().findAllBelow<Particles>()) emitter->paused = paused;
    });
}

void CarEffects::update() {
    const bool present = !car_.respawn.lifted();
    const bool rolling = present && car_.onGround() && car_.speed() > leastDustSpeed;
    nitroEffect.emitting = present && car_.boosterSpeed > 0;
    slowEffect.emitting = rolling && car_.zones.isSlow();
    // With the assistant on, a drift alone raises no dust; a skid still does.
    dust_.emitting = rolling && (car_.skidding() || (car_.grip.drifting() && !car_.b_AutoAcceleration));
    handling_.emitting = rolling && car_.handling > 1;
    RespawnCloud.emitting = !present;

    smoke.emitting = present && car_.zones.hits() > 0;
    // One hit gives a width of 0.022 * 2 = 0.044, and from four hits on it stays at 0.022 * 5 =
    // 0.11.
    smoke.cloud.style.size = Vec2(1, 1.4f) * smokeSizePerHit * float(1 + std::min(car_.zones.hits(), mostSmokeHits));
    showShield();
}

void CarEffects::showShield() {
    powerUpEffect.show(car_.powerUps.isImune() && !car_.respawn.lifted());
    powerUpEffect.paint.color = car_.b_AutoAcceleration ? assistantColor : shieldColor;
    // The width swings by 4% either way, from about 0.69 to 0.75, once in about 0.7 s.
    powerUpEffect.width = shieldWidth * (1 + 0.04f * float(std::sin(gameTime().now() * 9)));
}

}  // namespace rz::racing
