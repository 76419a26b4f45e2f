/*
 * Runs a raid from the sorcerer's side. Enabling him restores his health, seizes the nearest pet
 * and starts the routine that casts bolts. Blows come in through SorcererTakingDamage, and the
 * last one starts sorcererDefeat, while retreat ends a raid without a reward. Both go through
 * endFight, which clears `sorcererAlive`, the flag that stops casting and further damage, and
 * frees the pet. After a pause both tell the hall that the raid is over.
 */
#include "castle/raid/SorcererAI.h"

#include "castle/CastleContent.h"
#include "castle/hall/Effects.h"
#include "castle/hall/PrincessMainMenuManager.h"
#include "castle/hall/Stroll.h"
#include "castle/online/TotalScorePlayerOnline.h"
#include "castle/pets/PetBehaviourScript.h"
#include "castle/raid/KnightAI.h"
#include "castle/raid/MagicAttack.h"
#include "castle/raid/PrincessAI.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

constexpr float SorcererCaptureSpeed = 3, rescueExperience = 100, leavingSeconds = 2.5f;
constexpr float fullSize = 2, weakenedSize = 1.5f;
constexpr std::size_t mostBolts = 5;

/// The knight draws the bolts for as long as he stands.
Courtier* boltTarget() {
    // The order is the priority: the princess is chosen only if there is no knight or he has
    // fallen.
    for (Courtier* courtier : std::array<Courtier*, 2>{world().find<KnightAI>(), world().find<PrincessAI>()})
        if (courtier && courtier->standing()) return courtier;
    return nullptr;
}

}  // namespace

SorcererAI::SorcererAI() {
    // He looms behind the pets, so that his captive can be seen, with his face clear of their bars, and his hat and
    // bar below the doors' signs.
    stand_ = hall::addStand(node(), {0, 0.4f, 12}, fullSize);
    figure_ = createContent("Sorcerer", *stand_).get<Figure>();
    HealthSlider = addHealthBar(node(), 4.45f, palette::red);
    VFXGetHit = hall::addEffect(node(), "VFXGetHit", {}, hall::starBurst());

    // Taps find him before the pets and their bubbles all the same.
    Node& body = node().addChild("Penyihir", {0, 0, hall::inFront - 5});
    body.tag = hall::tag::sorcerer;
    // KnightAI looks for this layer when he strikes, so without it his blows would miss.
    body.layer = hall::layer::sorcerer;
    hall::addBody(body, {2.6f, 4.8f});

    auto& hand = body.make<Sprite>("Hint", "prop/backhand-index-pointing-up", 1.3f, hall::order::sign);
    hand.node().localPosition = {0.9f, 2, 0};
    hint_ = sway(hand, {.bob = 0.18f, .period = 0.5f}).node();
}

// Everything a fight changes is put back here, so that the same sorcerer can be shown for another
// raid. The stand starts from nothing and grows to full size, which also undoes lookWeakened.
void SorcererAI::onEnable() {
    SorcererHealth = MaxSorcererHealth;
    sorcererAlive = true;
    totalHit = 0;
    HealthSlider->value = 1;
    VFXGetHit->hide();
    hint_->setActive(true);
    figure_->animator().play("idle");
    stand_->localScale = {};
    run(scaleTo(stand_, Vec3(fullSize), {0.5f, Ease::OutBack}));
    captureNearestPet();
    run(castBolts());
}

void SorcererAI::update() {
    float& flash = figure_->renderer().style.flash.a;
    // A hit sets the flash to 0.8, which at 4 a second is gone in 0.2 seconds.
    flash = moveToward(flash, 0, 4 * deltaTime());
}

void SorcererAI::captureNearestPet() {
    const auto& pets = hallController().ListAvaiablePet;
    const auto nearest = std::ranges::min_element(pets, {}, [this](const Ref<PetBehaviourScript>& pet) {
        return glm::distance(pet->node().position(), node().position());
    });
    // An empty hall gives the end of the list, and then he has no captive. The later uses of
    // `TargetTransform` check for that.
    TargetTransform = nearest == pets.end() ? nullptr : nearest->get();
    if (TargetTransform) TargetTransform->PetCaptured(true, SorcererCaptureSpeed);
}

Routine SorcererAI::castBolts() {
    while (sorcererAlive) {
        co_await seconds(rng().uniform(1, 4));
        // Skips this bolt only, and the loop waits again. Having nobody left to hit, in contrast,
        // ends the casting for this raid.
        if (hallController().covered()) continue;
        const Courtier* target = boltTarget();
        if (!target) co_return;
        MagicAttack* bolt = GetPooledObject();
        // All the bolts are still showing, so this turn passes without one.
        if (!bolt) continue;
        const float x = float(rng().between(-1, 1)), y = rng().uniform(0, 2);
        bolt->node().setPosition(target->node().position() + Vec3(x, y, -0.2f));
        bolt->show();
        playSound("sound/bolt");
        // The fight may have ended during the wait, and the casting animation must not replace the
        // one that endFight started.
        if (!sorcererAlive) break;
        figure_->face(0.5f * glm::sign(target->node().position().x - node().position().x));
        figure_->animator().play("cast");
    }
}

MagicAttack* SorcererAI::GetPooledObject() {
    // A new bolt is made for each of the first five casts, and after that a hidden one is reused.
    // They are placed under his parent, so they do not move or scale with him.
    if (listMagicAttack.size() < mostBolts)
        return listMagicAttack.emplace_back(node().parent()->make<MagicAttack>("MagicAttack")).get();
    const auto idle = std::ranges::find_if(listMagicAttack, [](const auto& bolt) { return !bolt->shown(); });
    return idle == listMagicAttack.end() ? nullptr : idle->get();
}

void SorcererAI::SorcererTakingDamage(float damage) {
    // Blows that land while he is leaving are ignored. Otherwise they could start the defeat, and
    // with it the reward, a second time.
    if (!sorcererAlive) return;
    SorcererHealth -= damage;
    ++totalHit;
    HealthSlider->value = clamp01(SorcererHealth / MaxSorcererHealth);
    figure_->animator().play("SorcererGotHit");
    figure_->renderer().style.flash = white.withAlpha(0.8f);
    VFXGetHit->node().localPosition = {decorRng().uniform(-0.5f, 0.5f), decorRng().uniform(1, 3), hall::inFront};
    hall::replay(*VFXGetHit);
    // Each hit sounds a little higher than the one before: the tenth plays at a pitch of 1.3.
    playSound("sound/hit", 1, 1 + 0.03f * float(totalHit));
    if (SorcererHealth <= 0) run(sorcererDefeat());
}

void SorcererAI::lookWeakened() {
    playSound("sound/magic");
    hall::replay(*VFXGetHit);
    run(scaleTo(stand_, Vec3(weakenedSize), {0.8f, Ease::OutBounce}));
}

void SorcererAI::endFight(std::string_view animation) {
    sorcererAlive = false;
    hint_->setActive(false);
    figure_->face(0);
    figure_->animator().play(animation);
    // The captive is let go as soon as the fight is decided, before the closing pause.
    if (TargetTransform) TargetTransform->PetCaptured(false, 0);
}

Routine SorcererAI::sorcererDefeat() {
    // More hits mean a higher reward: 12 of them give 200 + 120 = 320 before the random part is
    // added.
    const int reward = 200 + 10 * totalHit + rng().below(10);
    endFight("SorcererLose");
    playSound("sound/sorcerer-defeat");
    co_await seconds(leavingSeconds);
    // The freed pet gets its experience after the pause, if there was one to free.
    if (TargetTransform) TargetTransform->PetLeveling(rescueExperience);
    playSound("sound/win");
    TotalScorePlayerOnline::instance->addScoreOnline(reward);
    hallController().TriggerSorcerer(false);
}

Routine SorcererAI::retreat() {
    endFight("SorcererWin");
    co_await seconds(leavingSeconds);
    hallController().TriggerSorcerer(false);
}

}  // namespace rz::castle
