/*
 * Shows a bolt and hurts whatever enters its trigger, provided that the other node has an
 * ITakingDamage. The sorcerer reuses his bolts, so what belongs to one strike starts in onEnable
 * and the constructor only builds the parts.
 */
#include "castle/raid/MagicAttack.h"

#include "castle/hall/Effects.h"
#include "castle/hall/HallLayout.h"
#include "castle/raid/Courtier.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "shell/behaviours/Lifetime.h"

namespace rz::castle {
namespace {

constexpr float boltDamage = 5, boltSeconds = 1, boltRadius = 0.7f;

}  // namespace

MagicAttack::MagicAttack() : flash_(node().addChild("Flash", {0, 0, hall::inFront})) {
    flash_->add<Sprite>("castle/hall/bolt", 2.2f, hall::order::effect).pivot = {0.5f, 0.22f};
    ParticleStyle sparks = hall::starBurst();
    sparks.colors = {rgb(0xc9a2ff), rgb(0x8dffb0), white};
    hall::addEffect(node(), "Sparks", {}, sparks).show();

    node().add<OnActive>(boltSeconds);
    auto& reach = node().add<Collider2D>(Circle2D{boltRadius}, Collider2DOptions{.trigger = true});
    reach.triggerEntered.connect(*this, [](Collider2D& other) {
        if (auto* victim = other.node().tryGet<ITakingDamage>()) victim->TakingDamage(boltDamage);
    });
}

void MagicAttack::onEnable() {
    run(tween({boltSeconds, Ease::Linear}, [this](float t) {
        // Full size is reached after a sixth of the time.
        flash_->localScale = Vec3(eased(Ease::OutBack, clamp01(t * 6)));
        // The bolt stays opaque until t = 0.6, where 2.5 * 0.4 = 1, and then fades: at 0.8 its
        // alpha is 0.5.
        flash_->get<Sprite>().paint.color.a = clamp01(2.5f * (1 - t));
    }));
}

}  // namespace rz::castle
