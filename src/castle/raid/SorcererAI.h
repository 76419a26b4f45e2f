#pragma once

#include "castle/cast/Cast.h"
#include "engine/render/Particles.h"
#include "widgets/Bar.h"

namespace rz::castle {

class Courtier;
class MagicAttack;
class PetBehaviourScript;

/// The raiding sorcerer. Each time he is shown he captures the nearest pet, and casts bolts until he is beaten.
class SorcererAI : public Component {
public:
    static constexpr float MaxSorcererHealth = 100;

    SorcererAI();

    float SorcererHealth = MaxSorcererHealth;
    bool sorcererAlive = false;
    int totalHit = 0;

    /// A tap or a blow of the knight's.
    void SorcererTakingDamage(float damage);
    /// He gets away, and nobody is rewarded.
    void SorcererRun() { run(retreat()); }
    void lookWeakened();

private:
    void onEnable() override;
    void update() override;

    void captureNearestPet();
    Routine castBolts();
    MagicAttack* GetPooledObject();
    Routine sorcererDefeat();
    Routine retreat();
    void endFight(std::string_view animation);

    Ref<Node> stand_;
    Ref<Figure> figure_;
    Ref<Bar> HealthSlider;
    Ref<Particles> VFXGetHit;
    Ref<Node> hint_;
    Ref<PetBehaviourScript> TargetTransform;
    std::vector<Ref<MagicAttack>> listMagicAttack;
};

}  // namespace rz::castle
