/*
 * Runs one round of the bath: it builds the display, loads the pet, counts the seconds down while
 * viruses come, and ends with the result. The clock routine is the spine: each tick takes a
 * second, sets the phase that the spawner reads, and at zero ends the round. Viruses report hits
 * and kills here, and a hit takes a second from that same clock. Washing runs beside all this with
 * its own flag and bar, and touches neither score nor time.
 */
#include "minigames/bath/BathGameController.h"

#include "castle/hall/ChoosePetManager.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/content/Table.h"
#include "engine/platform/Application.h"

namespace rz::bath {
namespace {

using namespace minigames;

constexpr int specialVirusAt = 20;  // seconds left
constexpr float washSeconds = 2, barSeconds = 2;

struct Wash {
    const char *name, *sound;
    float hygiene;
};
// The tool is the index here, so the rows must keep the order of BathProperty. hygiene is the
// level that the bar moves to, not an amount added: soap after a shower brings it from 1 down to
// 0.3.
constexpr Wash washes[]{
    {"Sabun", "sound/bubbles", 0.3f}, {"Sponge", "sound/scrub", 0.6f}, {"Shower", "sound/splash", 1}};

}  // namespace

BathGameController::BathGameController(Bathroom& bathroom)
    : PetGame(MinigameArea::Bath, "castle/bath/tutorial"),
      rules(loadTable<BathRules>("castle/bath/rules")),
      room(bathroom),
      inGameTimer(rules.gameSeconds) {
    BEM = node().add<BathEnemyManager>(*this);
    BS = node().make<BathSlice>("Blade", rules, *room.camera);

    score_ = addPill(hud(), at(Anchor::TopLeft, {128, -32}, {280, 66}), "prop/star", "Score : 0");
    clock_ = hud().add<ClockPill>("Clock", at(Anchor::TopRight, {-20, -32}, {200, 66}));
    clock_->setTime(inGameTimer, clockText(inGameTimer));
    rack_ = hud().add<BladeRack>("Blades", at(Anchor::Right, {-20, -50}, BladeRack::usualSize), rules,
                                 [this](int type) { ChangeBladeType(type); });
    addFairyButton(at(Anchor::BottomLeft, {20, 22}, FairyButton::usualSize), [this] { FairyGodMotherEffect(); });
    addWashShelf();
}

void BathGameController::addWashShelf() {
    Plate& gauge = addPlate(hud(), at(Anchor::Bottom, {0, 12}, {380, 46}), cardPlate(palette::cream));
    HygieneSlider = gauge.add<Bar>("HygieneSlider", fill({34, 10}, {8, 0}), palette::sky);
    addPicture(gauge, at(Anchor::Left, {-22, 4}, {62, 62}), "prop/bubbles");
    addPicture(gauge, at(Anchor::Right, {24, 4}, {54, 54}), "prop/sparkles");

    Plate& shelf = addPlate(hud(), at(Anchor::Left, {20, 18}, {124, 384}), pillPlate());
    shelf.style.corner = 34;
    const auto placeOf = [](int tool) { return centered({0, 122.f * float(1 - tool)}, {96, 96}); };
    for (int tool = 0; tool < std::ssize(washes); ++tool)
        addPlate(shelf, centered(placeOf(tool).offset, {104, 110}), cardPlate(palette::cream));
    for (int tool = 0; tool < std::ssize(washes); ++tool)
        shelf.add<BathDragItem>(washes[tool].name, placeOf(tool), BathProperty(tool), *room.camera,
                                [this](BathProperty used) { PlayerActivity(used); });
}

Routine BathGameController::getReady() {
    playButtonSound();
    const Ref<Node> container = co_await loadContent("petForBathroom", room.SelectedPet->node());
    if (!container) co_return;
    // SelectPet shows the figure through VisualPet, so this has to be set first.
    room.SelectedPet->VisualPet = container->get<castle::PetFigures>();
    room.SelectedPet->SelectPet(intselectedPet,
                                petRecord() ? petRecord()->PetState : castle::ChoosePetManager::ChosenPetState);
    room.splash();
    playSound("sound/splash");
}

void BathGameController::beginPlay() {
    // Set before the spawner starts, because its loop ends as soon as it finds this false.
    gameStart = true;
    BEM->SpawnVirus();
    rack_->openPicture(BladeType);
    run(runClock());
}

Routine BathGameController::runClock() {
    do {
        co_await seconds(1);
        takeSecond();
        phaseGame = phaseAt(inGameTimer, rules.gameSeconds);
        // A hit can take a second between two ticks, so the count may go from 21 to 19 without a
        // tick at 20. Hence the comparison, with the flag to let it happen once.
        if (inGameTimer <= specialVirusAt && !std::exchange(specialVirusSpawn, true)) BEM->spawnSpecialVirue();
    } while (inGameTimer > 0);
    log::debug("Selesai gem");
    co_await endGame();
}

// Shared by the clock and by hits. It stops at 0, and a hit that gets there leaves the ending to
// the next tick of runClock.
void BathGameController::takeSecond() {
    inGameTimer = std::max(inGameTimer - 1, 0);
    clock_->setTime(inGameTimer, clockText(inGameTimer));
}

void BathGameController::ChangeBladeType(int type) {
    BladeType = type;
    rack_->openPicture(type);
    BS->ChangeBlade(type);
    playButtonSound();
}

// Scores by the blade in hand, not by the virus, so it must be called only for a virus of the
// current BladeType.
void BathGameController::PlayerGetScore(Vec3 where) {
    const VirusKind& kind = rules.viruses.at(BladeType);
    PlayerScore += float(kind.score);
    ++TotalKilledEnemy[BladeType];
    score_->setText("Score : {}", PlayerScore);
    bump(*score_->parent());
    floatText(hud(), room.camera->toScreen(where), fmt::format("+{}", kind.score));
    playSound("sound/pop", 1, 1 + 0.08f * float(BladeType));
}

void BathGameController::DamagePlayer() {
    takeSecond();
    playSound("sound/hit");
    application().vibrate();
    room.SelectedPet->flinch();
    room.splash();
    wobble(*clock_);
    floatText(hud(), room.camera->toScreen(Bathroom::petPlace + 7.f * axis::up), "-1 detik", rgb(0xffb0b0), 54);
}

void BathGameController::FairyGodMotherEffect() {
    if (!gameStart || FairyQuota <= 0) return;
    spendFairyHelp();
    sweep();
}

void BathGameController::specialVirusEffect() {
    fairyVisit->play();
    sweep();
}

// Viruses swept away bring no score and are not counted in TotalKilledEnemy.
void BathGameController::sweep() {
    for (BathEnemyBehaviour* virus : BEM->inPlay()) {
        room.burst(virus->node().position(), virus->kind().color);
        virus->DestroyVirus();
    }
}

void BathGameController::PlayerActivity(BathProperty tool) {
    if (!sedangActivity) run(wash(tool));
}

Routine BathGameController::wash(BathProperty tool) {
    const Wash& wash = washes[int(tool)];
    sedangActivity = true;
    playSound(wash.sound);
    room.SelectedPet->enjoyWash();
    room.splash();
    if (tool == BathProperty::Shower)
        room.rinse();
    else
        room.lather(tool == BathProperty::Sabun ? 0.625f : 1);
    co_await seconds(washSeconds);
    // Cleared before the bar moves, so the next wash may begin while the bar is still on its way.
    sedangActivity = false;

    log::debug("keke");
    // An earlier run may still be moving the bar. It is stopped, and the new one starts from the
    // value reached, so the two do not pull against each other.
    barMove_.stop();
    barMove_ = run(tween({barSeconds, Ease::Out}, [this, from = HygieneSlider->value, to = wash.hygiene](float t) {
        HygieneSlider->value = glm::mix(from, to, t);
        if (t == 1 && to == 1) log::debug("Game Selesai");
    }));
}

Routine BathGameController::endGame() {
    // Goes first: the spawner may be asleep for up to two seconds, and on waking it must find the
    // game over, or a virus would come up after the sweep.
    gameStart = false;
    playSound("sound/time-up");
    sweep();
    listKills();
    recordResult(PlayerScore, fmt::format("{}", PlayerScore));
    co_await seconds(1);
    showResult();
}

void BathGameController::listKills() {
    Grid& row = addGrid(*result->details, centered({}, {}), Grid::oneRow, {86, 104}, {8, 0});
    for (int type = 0; type < typeCount; ++type) {
        Widget& cell = row.addGroup(fmt::format("Kills{}", type), {});
        addPicture(cell, at(Anchor::Top, {}, {72, 72}), rules.viruses[type].picture);
        addLabel(cell, band(Anchor::Bottom, 0, 36), std::to_string(TotalKilledEnemy[type]), inkText(30));
    }
}

}  // namespace rz::bath
