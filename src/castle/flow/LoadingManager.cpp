/*
 * Fills a bar by the clock while a pet walks along it and a card shows quotes for the parent, then
 * offers the way on. start() puts up the first quote and calls ResetLoading(), which sets the
 * shared loading value to 0 and runs fillBar(); the retry button takes the same path. fillBar()
 * moves bar, pet and percentage from that one value and shows both buttons at the end.
 */
#include "castle/flow/LoadingManager.h"

#include "castle/CastleScenes.h"
#include "castle/cast/Cast.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/audio/Audio.h"
#include "engine/content/Table.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Interface.h"
#include "shell/audio/SceneMusic.h"
#include "shell/scenes/SceneNames.h"
#include "widgets/Basics.h"
#include "widgets/Button.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

constexpr float full = 100, barWidth = 700;

}  // namespace

// The table needs at least one quote, since ChangeQuote() picks from it without a check.
LoadingManager::LoadingManager(SceneTransitionAnimate& curtains)
    : TransitionPanel(curtains), PQ(loadTable<std::vector<ParentQuote>>("castle/first-run/quotes")) {
    addBackdrop(*this, "castle/backdrops/kingdom-day");
    addTwinkle(*this, centered({-340, 120}, {500, 380}));
    addBackButton(*this, [&curtains] { curtains.leaveFor(std::string(startScene), Transition::duration); });
    addQuoteCard();
    addProgress();
}

void LoadingManager::addQuoteCard() {
    Plate& card = addPlate(*this, centered({290, 116}, {600, 370}), panelPlate());
    addRibbon(card, at(Anchor::Top, {0, 36}, {440, 76}), "Untuk Ayah & Bunda");
    QuoteTitle = addLabel(card, band(Anchor::Top, -56, 60, 36), "", inkText(38).colored(theme().secondary).onOneLine());
    QuoteExplain = addLabel(card, band(Anchor::Top, -118, 190, 44), "", inkText(28));
    addButton(card, at(Anchor::Bottom, {0, -34}, {270, 76}), {"Tips Lain", "prop/light-bulb", theme().secondary},
              [this] { ChangeQuote(); });
    sway(addPicture(card, at(Anchor::TopLeft, {-130, 30}, {190, 190}),
                    Character::fairy().portrait(Character::Mood::Wave)),
         {.bob = 8, .rock = 3});
}

void LoadingManager::addProgress() {
    // 20 wider than the bar, 720 against 700, which leaves a rim of 10 at either end.
    Plate& frame = addPlate(*this, at(Anchor::Bottom, {-130, 48}, {barWidth + 20, 60}), cardPlate(theme().paper));
    LoadingSlider = frame.add<Bar>("LoadingSlider", centered({0, 2}, {barWidth, 40}), theme().frame);
    LoadingProgres = addLabel(*LoadingSlider, fill(), "0%", outlinedText(28));

    auto& walker = frame.add<CameraView>("Walker", at(Anchor::TopLeft, {-80, 158}, {180, 180}));
    walker.aim({0, 1.2f, -3.6f}, {0, 0.75f, 0});
    pet_ = walker.stage().make<Figure>("Pet", Character::pet(LumoraCastlePlayerData::giftPet));
    walker_ = walker;

    NextButton = sway(
        addButton(*this, at(Anchor::Bottom, {410, 32}, {270, 94}), {"Next", "ui/icon/next"}, [this] { ChangeScene(); }),
        {.pulse = 0.03f, .period = 1});
    NextButton->hide();
    again_ = addIconButton(*this, "Ulangi", at(Anchor::Bottom, {-556, 38}, {76, 82}), "ui/icon/retry",
                           theme().secondary, [this] { ResetLoading(); });
}

void LoadingManager::start() {
    ChangeQuote();
    ResetLoading();
}

void LoadingManager::ResetLoading() {
    loading = 0;
    // Hidden while the bar fills, so that a press cannot start a second fillBar() on the same
    // loading value.
    again_->hide();
    pet_->face(1);
    pet_->set(PetActivity::Walk);
    run(fillBar());
}

Routine LoadingManager::fillBar() {
    co_await seconds(1);
    while (loading < full) {
        co_await endOfFrame();
        // A new speed of 5 to 9 points a second is drawn each frame, so the fill takes roughly 11
        // to 20 seconds, about 14 at a speed of 7. min() stops the last step at exactly 100, which
        // ends the loop.
        loading = std::min(full, loading + float(rng().between(5, 9)) * deltaTime());
        LoadingSlider->value = loading / full;
        // Same scale as the bar: at 50 points the pet stands at x = 350, half of 700.
        walker_->node().localPosition.x = barWidth * loading / full;
        if (loading < full) LoadingProgres->setText("{:.0f} %", loading);
    }
    pet_->face(0);
    pet_->set(PetActivity::Cheer);
    co_await seconds(0.3f);
    playSound("sound/sparkle");
    popIn(*NextButton);
    popIn(*again_);
    // Going on is what a family wants once the bar is full; trying again is a step away.
    ui().focus.select(NextButton.get());
}

void LoadingManager::ChangeQuote() {
    const ParentQuote& quote = rng().pick(PQ);
    QuoteTitle->setText(quote.QuoteTitle);
    QuoteExplain->setText(quote.QuoteExplained);
}

void LoadingManager::ChangeScene() {
    // Only a family past its first play with an AppVersion of 0 goes straight to the hall; either
    // condition alone is enough for the choice.
    const bool choosesPrincess = store().AppVersion != 0 || store().PSD->FirstTimePlay;
    TransitionPanel->leaveFor(choosesPrincess ? scene::firstRun.name : scene::hall.name, 0.8f);
}

void buildLoadingScene(Node& scene) {
    scene.make<PrincessSaveManager>("SaveManager");
    addSceneMusic(scene, "music/story");
    Canvas& canvas = addScreen(scene, castleTheme);
    canvas.add<LoadingManager>("Loading", fill(), scene.make<SceneTransitionAnimate>("Curtains"));
}

}  // namespace rz::castle
