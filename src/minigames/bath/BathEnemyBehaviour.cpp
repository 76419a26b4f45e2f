/*
 * Moves a virus through two phases and settles what happens when it meets the blade or the pet. It
 * drifts for 10 seconds, then dashes to a point chosen when it was enabled. Age drives the phases
 * in fixedUpdate() and the looks in update(), and onEnable() resets it, so the same object can be
 * used again.
 */
#include "minigames/bath/BathEnemyBehaviour.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "minigames/bath/BathGameController.h"
#include "widgets/Sway.h"

namespace rz::bath {
namespace {

constexpr float driftSeconds = 10, warningSeconds = 2, dashFactor = 5;
constexpr int aimSpread = 4;
constexpr int drawingOrder = 5;

}  // namespace

BathEnemyBehaviour::BathEnemyBehaviour(BathGameController& game, int type, bool special)
    : TipeVirus(type), specialVirus(special), BGC(game), kind_(game.rules.viruses.at(type)) {
    const float width = special ? 3.8f : 2.7f;
    node().tag = tag::virus;
    // The looks hang on a child, so that growing and shaking do not alter the collider on the node
    // itself.
    Node& body = node().addChild("body", inFront);
    if (special) {
        auto& rays = sway(body.addChild("rays").add<Sprite>("fx/rays", width * 1.9f, drawingOrder - 1), {.spin = 50});
        rays.paint.color = palette::gold;
    }
    look_ = body.addChild("look").add<Sprite>(special ? game.rules.specialPicture : kind_.picture, width, drawingOrder);
    sway(*look_, {.bob = 0.12f, .rock = 9, .pulse = 0.05f, .period = 1.3f});
    anger_ = body.addChild("anger", {width * 0.36f, width * 0.36f, 0});
    sway(anger_->add<Sprite>("prop/anger-symbol", 1.2f, drawingOrder + 1), {.pulse = 0.2f, .period = 0.4f});

    auto& collider = node().add<Collider2D>(Circle2D{width * 0.4f}, Collider2DOptions{.trigger = true});
    // Staying counts too: one that was still over the pet when its dash began would otherwise sit there for good.
    for (auto* touch : {&collider.triggerEntered, &collider.triggerStayed})
        touch->connect(*this, [this](Collider2D& other) {
            if (Agresive && other.node().tag == tag::body) meetPet();
        });
    hide();
}

void BathEnemyBehaviour::onEnable() {
    Agresive = false;
    age_ = shrug_ = 0;
    // With y fixed at 1 the drift goes upward, at most 45 degrees to either side.
    direction = glm::normalize(Vec3(rng().uniform(-1, 1), 1, 0));
    // Picked once, so the dash does not follow the body area if it moves.
    TargetAttack = BGC.room.bodyArea->position() + Vec3(rng().between(-aimSpread, aimSpread), 0, 0);
}

void BathEnemyBehaviour::fixedUpdate() {
    age_ += deltaTime();
    Agresive = age_ > driftSeconds;
    const float step = kind_.maxSpeed * deltaTime();
    const Vec3 here = node().position();
    node().setPosition(Agresive ? moveToward(here, TargetAttack, step * dashFactor) : here + direction * step);
}

void BathEnemyBehaviour::update() {
    // Rises over the last 2 seconds of the drift: 0 at age 8, 0.5 at 9 and 1 from 10 on.
    const float anger = clamp01((age_ - driftSeconds) / warningSeconds + 1);
    // A shrug fades from 1 to 0 in a third of a second.
    shrug_ = moveToward(shrug_, 0, 3 * deltaTime());
    Node& body = *look_->node().parent();
    // Grows to full size in the first 0.4 seconds, with a slight overshoot.
    body.localScale = Vec3(eased(Ease::OutBack, clamp01(age_ * 2.5f)));
    body.localPosition.x = (0.08f * anger + 0.3f * shrug_) * std::sin(age_ * 45);
    anger_->setActive(anger > 0);
}

// A matching blade scores and destroys. A special virus is destroyed by any blade and sets off its
// effect, but scores only on a match. An ordinary one survives the wrong blade, shakes and has the
// right one pointed out.
void BathEnemyBehaviour::meetBlade() {
    const bool matches = BGC.BladeType == TipeVirus;
    if (matches) BGC.PlayerGetScore(node().position());
    if (matches || specialVirus) {
        BGC.room.burst(node().position(), kind_.color);
        DestroyVirus();
    } else {
        shrug_ = 1;
        BGC.pointOutBlade(TipeVirus);
    }
    if (specialVirus) BGC.specialVirusEffect();
}

// Reached only during the dash, since the collider's handler checks `Agresive` first.
void BathEnemyBehaviour::meetPet() {
    DestroyVirus();
    BGC.DamagePlayer();
}

}  // namespace rz::bath
