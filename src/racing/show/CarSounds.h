#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/physics/Collider.h"
#include "racing/garage/Catalog.h"

namespace rz::racing {

class CarController;

/// How a car sounds: its engine, tyres and bumps, and for a player's car whatever it drives into.
class CarSounds : public Component {
public:
    CarSounds(CarController& car, const CarInfo& model);

private:
    void start() override;
    void update() override;

    SoundSource& addSource(Sound sound, float humanSpatialBlend);
    float enginePitch() const;
    void bump(const Contact& contact);
    void announceEvents();

    CarController& car_;
    const bool human_;
    SoundSource &audio_, &objSkid_Sound, &obj_CarImpact_Sound, &hitObstace_Sound;
};

}  // namespace rz::racing
