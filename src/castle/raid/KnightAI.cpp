/*
 * Runs the knight from the saved record, which holds his health and attack, so damage goes
 * straight into it. In a raid he closes in on the sorcerer and strikes. The damage of a blow is
 * dealt by Attack, which the animation's event calls through the bridge, and not by update.
 */
#include "castle/raid/KnightAI.h"

#include "castle/hall/PrincessMainMenuManager.h"
#include "castle/hall/Stroll.h"
#include "castle/raid/SorcererAI.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

namespace rz::castle {
namespace {

constexpr float attackrange = 2.1f, fallenSeconds = 4;
constexpr Vec2 AttackOffset{0, 1};
constexpr Layers AttackMask = Layers::of(hall::layer::sorcerer);

DetailKnight& record() { return store().PSD->DK; }

}  // namespace

// His speed comes to between 0.7 and 1.1, and engage doubles it for the charge.
KnightAI::KnightAI() : Courtier(Character::knight(), 8, 0.5f + rng().uniform(0.2f, 0.6f)) {
    HealthSlider->value = clamp01(record().KnightHP / record().KnightMaxHP);
    Visual->node().add<KnightAIBridge>(*this, Visual->animator());
}

float KnightAI::headingSeconds() { return hall::randomHeadingSeconds(); }

void KnightAI::update() {
    if (fallen_) return;
    // While the hall is covered he waits where he is, and neither charges nor strikes.
    if (Enemy) return hallController().covered() ? Visual->set(KnightActivity::Idle) : engage();
    stroll();
    Visual->set(Walking ? KnightActivity::Walk : KnightActivity::Idle);
}

void KnightAI::engage() {
    const Vec3 target = Enemy->node().position();
    // Measured in x and y only, because the two stand at different depths.
    const bool nearEnemy = glm::distance(Vec2(node().position()), Vec2(target)) <= attackrange;
    if (!nearEnemy) node().setPosition(moveToward(node().position(), target, 2 * speed * deltaTime()));
    faceEnemy();
    Visual->set(nearEnemy ? KnightActivity::Strike : KnightActivity::Charge);
}

void KnightAI::Attack() {
    playSound("sound/sword");
    // The circle is centred one unit above his position. The collider it finds sits on a child
    // node of the sorcerer, hence the search upwards for SorcererAI.
    for (Collider2D* hit : physics2D().overlapCircle(Vec2(node().position()) + AttackOffset, attackrange, AttackMask))
        hit->node().findAbove<SorcererAI>()->SorcererTakingDamage(record().KnightAttack);
}

void KnightAI::TakingDamage(float damage) {
    if (fallen_) return;
    record().KnightHP -= damage;
    flinch(record().KnightHP / record().KnightMaxHP);
    // Exactly 0 is already a defeat. The fall comes before the save, so that the lost health and
    // the cleared `KnightExist` are written together.
    if (record().KnightHP <= 0) fall();
    store().PrincessSaveData();
}

void KnightAI::fall() {
    // Stops update, which would otherwise replace the defeated pose, and turns away further
    // damage.
    fallen_ = true;
    record().KnightExist = false;
    Visual->face(0);
    Visual->set(KnightActivity::Defeated);
    after(fallenSeconds, [this] { hide(); });
}

}  // namespace rz::castle
