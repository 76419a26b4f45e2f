/*
 * Runs a pet's life in the hall: its needs are ticked down, icons ask for care, and taps, meals,
 * presents and capture act on the figure and the record. `loadStats` has to come before the first
 * `update`, since it makes the figure and the cage that the other methods use. Several routines
 * run side by side and meet in shared flags: `alive`, `Touched` and `prosesmemakan` gate what may
 * happen, while `currentEmoShown` and `bubbleOpen_` decide the bubble, which `updateSlider`
 * refreshes at each update. Every death goes through `PetDied`, which resets the record and starts
 * `passAway`.
 */
#include "castle/pets/PetBehaviourScript.h"

#include "castle/hall/ActivePetManager.h"
#include "castle/hall/Effects.h"
#include "castle/hall/InteractScript.h"
#include "castle/hall/PrincessKitchenManager.h"
#include "castle/hall/PrincessMainMenuManager.h"
#include "castle/hall/PrincessParentQuiz.h"
#include "castle/hall/Stroll.h"
#include "castle/online/TotalScorePlayerOnline.h"
#include "castle/pets/AnimationTrigger.h"
#include "castle/pets/PetDeathManager.h"
#include "castle/pets/PetLife.h"
#include "castle/pets/PetVoice.h"
#include "castle/store/PetExperience.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

constexpr float hungryBelow = 30, asksBelow = fullNeed / 3, iconDueBelow = 50;
constexpr float iconSeconds = 2, mealSeconds = 5, mealValue = 50, dyingSeconds = 5;
constexpr int pointsPerSeed = 10;

struct Build {
    float scale, cageHeight;
};
constexpr Build childBuild{1.55f, 2.5f}, adultBuild{1.95f, 4};
// The bars' card stands on the top of the head, ears and horns included; its own margin leaves a little air.
constexpr float signFootBelowCentre = 17 / hall::pixelsPerUnit;

}  // namespace

PetBehaviourScript::PetBehaviourScript() {
    node().tag = hall::tag::pet;
    node().layer = hall::layer::tappable;
    PW = node().add<PetWander>(*this);
    Stats = node().make<PetSigns>("Stats");
    Effek = hall::addEffect(node(), "Effek", {0, 2.5f}, hall::starBurst());
    hearts_ = hall::addEffect(node(), "Hearts", {0, 1.6f}, hall::hearts());
    // In a world without an `InteractScript` the pet is built all the same, but `onpetTouch` does
    // not reach it.
    if (auto* taps = world().find<InteractScript>())
        taps->onpetTouch.connect(*this, [this] {
            log::debug("touch pet Event");
            PetTouch();
        });
}

// `petID` is the index into the list; `at` throws for one outside it.
DetailPetInfo& PetBehaviourScript::record() const { return store().PSD->ListDetailPet.at(petID); }

bool PetBehaviourScript::Hungry() const { return alive && record().petHunger < hungryBelow; }

void PetBehaviourScript::onEnable() {
    bus().AddObserver({this, &PetBehaviourScript::AnimationTouchEnd}, TvMessageCenter::ANIMATION_ENDTOUCH);
}

void PetBehaviourScript::onDisable() {
    bus().RemoveObserver({this, &PetBehaviourScript::AnimationTouchEnd}, TvMessageCenter::ANIMATION_ENDTOUCH);
}

void PetBehaviourScript::loadStats(int ID) {
    petID = ID;
    petHealth = record().PetBaseHP;
    InitializePetVisual();
    restartSchedule();
    Updatelife(record());
    CheckifPetDied();
    run(iePetlife());
}

void PetBehaviourScript::InitializePetVisual() {
    const Build build = record().PetState == DetailPetInfo::adult ? adultBuild : childBuild;
    // Every pet has a lane of its own, so that two that meet pass in front of each other.
    const Vec3 lane = Vec3(0, 0.2f, 0) + Vec3(0, -0.06f, -3) * float(petID);
    // Pet 2, say, stands at 0.2 - 2 * 0.06 = 0.08 high and at a depth of -6.
    PW->Visual =
        hall::addStand(node(), lane, build.scale).make<Figure>("Figure", Character::pet(petID, record().PetState));
    PW->Visual->node().add<AnimationTrigger>(PW->Visual->animator());
    // Pets differ in height, and an adult in build as well: the signs go on each one's own head.
    const float headTop = lane.y + build.scale * PW->Visual->renderer().model().top();
    Stats->node().localPosition = {0, headTop + signFootBelowCentre, hall::inFront - float(petID) * 0.1f};

    auto& cage =
        node().make<Sprite>("CapturedEffect", "castle/hall/cage", build.cageHeight * 1.25f, hall::order::effect);
    cage.node().localPosition = {0, build.cageHeight * 0.47f + lane.y, hall::inFront};
    CapturedEffect = sway(cage, {.rock = 6, .pulse = 0.04f, .period = 1.1f}).node();
    CapturedEffect->setActive(false);
}

void PetBehaviourScript::update() {
    // Health heals by one point a second up to `PetMaxHP`; the outer `max` keeps a value already
    // above that from being cut down.
    if (!captured()) petHealth = std::max(petHealth, std::min(petHealth + deltaTime(), record().PetMaxHP));
    updateSlider();
}

void PetBehaviourScript::updateSlider() {
    const DetailPetInfo& pet = record();
    // A pet at the table would hold its signs over the plates it eats from.
    const bool atEase = alive && !captured() && !Touched && !prosesmemakan;
    Stats->showStats(pet);
    Stats->HealthSlider->value = clamp01(petHealth / pet.PetMaxHP);
    Stats->StatsSlider->show(atEase && !hallController().SorcererAvaiable);  // they would hide the sorcerer
    Stats->HealthSlider->show(captured());
    Stats->showBubble(atEase && bubbleOpen_ ? currentEmoShown : std::nullopt);
    CapturedEffect->setActive(captured());
}

// --- Needs

Routine PetBehaviourScript::iePetlife() {
    while (alive) {
        tickNeeds(record());
        CheckifPetDied();
        if (!alive) break;
        // One need under a third is enough to start the icons, which then show each need under 50.
        // The save that follows also stores what `petAddStatus` raised without saving.
        if (std::ranges::any_of(needs, [&](const Need& need) { return record().*need.value < asksBelow; })) TouchIcon();
        store().PrincessSaveData();
        co_await seconds(tickSeconds);
    }
}

void PetBehaviourScript::petAddStatus(int need, float value) {
    float& level = record().*needs.at(need).value;
    level = std::min(level + value, fullNeed);
}

void PetBehaviourScript::TouchIcon() {
    iconCycle_.stop();
    iconCycle_ = run(ieShowIcon());
}

Routine PetBehaviourScript::ieShowIcon() {
    bubbleOpen_ = true;
    // Goes round the needs until a whole pass finds none under 50. With hunger 30, hygiene 45 and
    // happiness 80, the hunger and hygiene icons take turns, two seconds each. `exchange` clears
    // the flag as it reads it, so each pass has to set it again to earn another.
    for (bool anyDue = true; std::exchange(anyDue, false);) {
        for (std::size_t i = 0; i < needs.size(); ++i) {
            if (record().*needs[i].value >= iconDueBelow) continue;
            anyDue = true;
            co_await seconds(iconSeconds);
            currentEmoShown = PetIcon(i);
        }
    }
    // A need's icon goes once no need is due, but a present or question that the schedule has set
    // meanwhile stays.
    if (currentEmoShown < PetIcon::Present) currentEmoShown.reset();
}

void PetBehaviourScript::PetEating() {
    if (!prosesmemakan) run(eat());
}

Routine PetBehaviourScript::eat() {
    prosesmemakan = true;
    PW->halt(PetActivity::Eat);
    playSound("sound/eat");
    co_await seconds(mealSeconds);
    prosesmemakan = false;
    // A pet that died at the table must not be fed: `PetDied` has already reset its record.
    if (!alive) co_return;
    world().find<PrincessKitchenManager>()->FoodEaten();
    record().petHunger += mealValue;
    store().PrincessSaveData();
    playSound("sound/gulp");
    hall::replay(*hearts_);
    PW->NewHeadingRoutine();
}

// --- Taps and presents

void PetBehaviourScript::PetTouch() {
    if (!alive || captured()) return;
    playSound("sound/select");
    ShowEmo();
}

void PetBehaviourScript::ShowEmo() {
    PW->halt(prosesmemakan ? PetActivity::Eat : PetActivity::Touched);
    // Until the animation's end clears `Touched`, another tap halts the pet again but does not
    // restart the animation, the giggle or the hearts.
    if (std::exchange(Touched, true)) return;
    PW->Visual->animator().play("signature");
    speak(record(), "sound/pet-giggle");
    hall::replay(*hearts_);
}

void PetBehaviourScript::AnimationTouchEnd() {
    log::debug("animasi selesao");
    PW->NewHeadingRoutine();
    Touched = false;
}

void PetBehaviourScript::restartSchedule() {
    schedule_.stop();
    schedule_ = run(ieIconeSchedule());
}

Routine PetBehaviourScript::ieIconeSchedule() {
    bubbleOpen_ = false;
    currentEmoShown.reset();
    // Each run brings one icon, after 40 to 99 seconds; the next run starts when the bubble is
    // tapped.
    co_await seconds(float(rng().between(40, 99)));
    currentEmoShown = rng().chance(0.5f) ? PetIcon::Present : PetIcon::Question;
    bubbleOpen_ = true;
    playSound("sound/notice", 0.5f);
}

void PetBehaviourScript::IconTersentuh() {
    constexpr std::array names{"Icon Hungry", "Icon Hygiene", "Icon Happiness", "Icon Present", "Icon Question"};
    log::debug("{}", currentEmoShown ? names[int(*currentEmoShown)] : "bukan icon");
    if (currentEmoShown == PetIcon::Present)
        GiftPresent(false);
    else if (currentEmoShown == PetIcon::Question)
        world().find<PrincessParentQuiz>()->ShowParentQuestion(*this);
    else
        speak(record(), currentEmoShown == PetIcon::Hunger ? "sound/pet-hungry" : "sound/pet-sad");
    // Closes the bubble and starts the next wait. `iconCycle_` is not stopped, so a need still
    // under a third opens the bubble again at a later tick.
    restartSchedule();
}

PetBehaviourScript::Present PetBehaviourScript::packPresent(bool fromParent) {
    auto& seeds = store().PSD->listGardenSeed;
    const int amount = fromParent ? rng().between(4, 5) : rng().between(2, 3);
    // The list must hold at least one seed, as `kind` indexes it. An amount of 3 brings 3 * 10 =
    // 30 points.
    const int kind = rng().below(int(seeds.size()));
    seeds[kind].SeedAmount += amount;
    store().PrincessSaveData();
    TotalScorePlayerOnline::instance->addScoreOnline(amount * pointsPerSeed);
    return {kind, amount};
}

void PetBehaviourScript::GiftPresent(bool fromParent) {
    const auto [kind, amount] = packPresent(fromParent);
    Stats->showGift(kind, amount);
    hall::replay(*Effek);
    playSound("sound/reward");
}

void PetBehaviourScript::PetLeveling(float expValue) {
    if (!alive) return;
    const bool levelled = gainExperience(record(), expValue);
    store().PrincessSaveData();
    hall::replay(*Effek);
    speak(record(), "sound/pet-happy");
    if (levelled) playSound("sound/level-up");
    // Not `updateSlider`: this one, with a capital, lets the experience bar run up from empty.
    UpdateSlider();
}

// --- Capture and death

void PetBehaviourScript::PetCaptured(bool captured, float drain) {
    if (!alive) return;
    PW->PetCaptured(captured);
    if (captured) run(drainHealth(drain));
}

Routine PetBehaviourScript::drainHealth(float drain) {
    speak(record(), "sound/pet-sad");
    // Ends when the pet is freed, its health is gone or it dies of its needs, since `passAway`
    // clears `Captured` too. A drain of 2 takes 10 points in five seconds, or in ten once the
    // sorcerer is awakened; while the hall is covered it takes none.
    while (captured() && petHealth > 0) {
        if (!hallController().covered())
            petHealth -= drain * deltaTime() * (hallController().SorcererAwakened ? 0.5f : 1);
        if (petHealth > 0) co_await nextFrame();
    }
    if (!captured() && alive) co_return;

    // The raid is lost, also when the pet has died of its needs in the meantime.
    log::info("Pet Ketangkep");
    petHealth = 0;
    // Frees the pet before `PetDied`, which spares the gift pet: that one goes on living in the
    // hall.
    PetCaptured(false, 0);
    PetDied();
    playSound("sound/sorcerer-laugh");
    hallController().TriggerSorcerer(false);
}

void PetBehaviourScript::CheckifPetDied() {
    if (!allNeedsSpent(record())) return;
    log::debug("petMati");
    PetDied();
}

void PetBehaviourScript::PetDied() {
    // Does nothing for a pet already dead or for the gift pet, whose needs may run out without
    // ending its life.
    if (!alive || petID == LumoraCastlePlayerData::giftPet) return;
    log::info("pet Matifor real");
    speak(record(), "sound/pet-sad");
    resetStats(record());
    // Saved before the five seconds of `passAway`, so that leaving the hall meanwhile does not
    // undo the death.
    store().PrincessSaveData();
    std::erase(hallController().ListAvaiablePet, this);
    run(passAway());
}

Routine PetBehaviourScript::passAway() {
    log::debug("kepanggil");
    alive = PW->Captured = false;
    schedule_.stop();
    iconCycle_.stop();
    PW->halt(PetActivity::Dead);
    PetDeathManager& notices = *world().find<PetDeathManager>();
    // Listed before the wait, so that `forget` can still strike the notice if the pet comes back
    // within these seconds.
    notices.listPetDeathID.push_back(petID);
    co_await seconds(dyingSeconds);
    notices.PetDeathNotificatoin();
    world().scene().findBelow<ActivePetManager>()->ActivateListAvatar();
    hide();
}

}  // namespace rz::castle
