/*
 * Gives a car its engine, skid, bump and crash sources and plays them from the car's signals and
 * state. The constructor adds the sources, `start` connects the signals, and `update` then adjusts
 * engine volume, pitch and skid muting while the race is not paused. Rivals get the same four
 * sources, but only a human's car announces pickups, boosts and the like.
 */
#include "racing/show/CarSounds.h"

#include "engine/scene/Node.h"
#include "racing/car/Approach.h"
#include "racing/car/CarController.h"
#include "racing/car/CarPowerUps.h"
#include "racing/car/CarRespawn.h"
#include "racing/car/CarZones.h"
#include "racing/race/PauseManager.h"

namespace rz::racing {
namespace {

constexpr float idlePitch = 0.5f, MaxAudioPitch = 0.9f;
constexpr float engineVolume = 0.45f, engineFadeRate = 0.2f, skidVolume = 0.6f;
constexpr float impactVolumeMax = 0.3f, hardImpact = 5;
/// The clip is as loud as any other effect, and the formula was made for a far louder one.
constexpr float impactGain = 3;
/// Toy cars are small: a rival is at full volume only right alongside.
constexpr float earshot = 1.2f;

}  // namespace

// `human_` is declared before the sources because `addSource` and the skid's `playOnWake` read it
// while they are being initialised. The engine starts at volume 0 and is faded in by `update`.
CarSounds::CarSounds(CarController& car, const CarInfo& model)
    : car_(car),
      human_(!car.isRival),
      audio_(addSource({.clip = model.era == "future" ? "sound/engine-future" : "sound/engine",
                        .volume = 0,
                        .pitch = idlePitch,
                        .loop = true,
                        .playOnWake = true},
                       0.25f)),
      objSkid_Sound(
          addSource({.clip = "sound/skid", .volume = skidVolume, .loop = true, .playOnWake = human_, .mute = true}, 0)),
      obj_CarImpact_Sound(addSource({.clip = "sound/impact"}, 0.25f)),
      hitObstace_Sound(addSource({.clip = "sound/crash"}, 0.25f)) {}

// A rival is heard fully from its place. A human's car uses the given blend, so its skid, at 0, is
// not placed in space at all.
SoundSource& CarSounds::addSource(Sound sound, float humanSpatialBlend) {
    sound.spatialBlend = human_ ? humanSpatialBlend : 1;
    sound.reach = earshot;
    return node().add<SoundSource>(std::move(sound));
}

void CarSounds::start() {
    car_.body.contactBegan.connect(*this, [this](const Contact& contact) { bump(contact); });
    car_.zones.obstacleTouched.connect(*this, [this] { hitObstace_Sound.play(); });
    PauseManager::instance->changed.connect(*this, [this](bool paused) {
        // `update` stops during a pause, but sources that are already playing would go on, so they
        // are paused here.
        for (SoundSource* source : {&audio_, &objSkid_Sound, &obj_CarImpact_Sound}) source->setPaused(paused);
    });
    if (human_) announceEvents();
}

void CarSounds::announceEvents() {
    car_.zones.pointCollected.connect(*this, [this] {
        if (!car_.b_AutoAcceleration) playSound("sound/pickup");
    });
    car_.zones.boostBegan.connect(*this, [] { playSound("sound/boost"); });
    car_.zones.slowed.connect(*this, [] { playSound("sound/slow"); });
    car_.zones.repaired.connect(*this, [] { playSound("sound/wrench"); });
    car_.powerUps.called.connect(*this, [this] {
        if (!car_.powerUpBooster) playSound(car_.powerUps.isImune() ? "sound/shield" : "sound/magic");
    });
    car_.respawn.liftChanged.connect(*this, [](bool lifted) { playSound(lifted ? "sound/poof" : "sound/respawn"); });
}

void CarSounds::update() {
    if (racePaused()) return;
    approach(audio_.volume, car_.raceIsFinished ? 0 : engineVolume, engineFadeRate);
    approach(audio_.pitch, enginePitch(), 1);
    // The skid loop runs all the time on a human's car and is only muted, so no skid has to start
    // it.
    objSkid_Sound.mute = !car_.skidding();
}

// `MaxAudioPitch` is the span above idle: at top speed the pitch is 0.5 + 0.9 = 1.4. In the
// countdown the throttle stands in for the speed, and reversing counts as 0.
float CarSounds::enginePitch() const {
    if (!car_.onGround()) return idlePitch;
    const float revving = std::max(car_.throttle.Input_Acceleration, 0.f) * car_.MaxSpeed;
    return idlePitch + MaxAudioPitch * (car_.b_CountdownActivate ? revving : car_.speed()) / car_.topSpeed();
}

void CarSounds::bump(const Contact& contact) {
    const bool againstCar = carOf(contact.other);
    if (!againstCar && contact.speed >= hardImpact) return;
    // Another car struck at 5 or more gives a share of 1 and a volume of 0.9; a wall at 4 gives
    // 0.4 and 0.36. A bump during the clip changes its volume without restarting it.
    const float share = std::min(contact.speed, hardImpact) * (againstCar ? 0.2f : 0.1f);
    obj_CarImpact_Sound.volume = impactGain * impactVolumeMax * share;
    if (!obj_CarImpact_Sound.isPlaying()) obj_CarImpact_Sound.play();
}

}  // namespace rz::racing
