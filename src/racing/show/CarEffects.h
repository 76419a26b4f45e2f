#pragma once

#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"

namespace rz::racing {

class CarController;

/// What flies around a car: flames, smoke, dust, its shield and the cloud that carries it back.
class CarEffects : public Component {
public:
    explicit CarEffects(CarController& car);

private:
    void start() override;
    void update() override;

    Particles& addEmitter(const ParticleStyle& style, Vec3 place);
    void showShield();

    CarController& car_;
    Particles &nitroEffect, &smoke, &slowEffect, &dust_, &handling_, &RespawnCloud;
    Particles &pointEffect, &hit_;
    Sprite& powerUpEffect;
};

}  // namespace rz::racing
