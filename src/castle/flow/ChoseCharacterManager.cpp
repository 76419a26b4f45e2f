/*
 * Takes a family from the loading screen to the hall through three layers built and hidden in the
 * constructor: the story, the choice of a princess and a loading view. start() shows the story on
 * a first play and the choice otherwise. The story's end leads to the choice or, for one setting
 * of the record, straight to nextScene(), which the choice's own button calls too. nextScene()
 * swaps in the loading view and starts loadHall(), which polls a flag set by that view's button
 * and then lets the hall in behind closed curtains.
 */
#include "castle/flow/ChoseCharacterManager.h"

#include "castle/CastleScenes.h"
#include "castle/CastleVisit.h"
#include "castle/flow/StorySlides.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CameraView.h"
#include "shell/audio/SceneMusic.h"
#include "shell/scenes/SceneNames.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

constexpr std::array princessNames{"Putri Mawar", "Putri Melati"};
constexpr int giftPet = LumoraCastlePlayerData::giftPet;

}  // namespace

ChoseCharacterManager::ChoseCharacterManager(SceneTransitionAnimate& curtains) : TransitionPanel(curtains) {
    StoryScene = add<StorySlides>(
        "StoryScene", fill(), [this] { SkipStory(); }, [this] { openChoosePrincess(); });
    addChoicePanel();
    addBackButton(*this, [&curtains] { curtains.leaveFor(std::string(startScene), Transition::duration); });
    addLoadingView();
    for (const auto& panel : {StoryScene, ChoseCharacterScene, loadingImage}) panel->hide();
}

void ChoseCharacterManager::addChoicePanel() {
    ChoseCharacterScene = addGroup("ChoseCharacterScene");
    addBackdrop(*ChoseCharacterScene, "castle/backdrops/stage");
    addTwinkle(*ChoseCharacterScene, centered({0, 60}, {1000, 460}));
    addRibbon(*ChoseCharacterScene, at(Anchor::Top, {0, -20}, {480, 80}), "Pilih Putri Kamu");
    for (const int choice : {0, 1}) addPrincessButton(choice);
    ButtonNext = addButton(*ChoseCharacterScene, at(Anchor::Bottom, {0, 20}, {290, 94}), {"Mulai", "ui/icon/play"},
                           [this] { nextScene(); });
    // Stays hidden until ChoosePrincess() has run, so this panel cannot lead on without a choice.
    ButtonNext->hide();
}

void ChoseCharacterManager::addPrincessButton(int choice) {
    auto& button = ChoseCharacterScene->add<Button>(fmt::format("ButtonPrincess{}", choice + 1),
                                                    centered({choice == 0 ? -270 : 270, 0}, {400, 500}),
                                                    [this, choice] { ChoosePrincess(choice); });
    button.sound = "sound/select";
    Widget& mark = button.addGroup("Mark");
    addRays(mark, centered({0, 50}, {500, 500}));
    addPicture(mark, at(Anchor::TopRight, {0, -30}, {84, 84}), "prop/check-mark-button");
    mark.hide();
    addPicture(button, centered({0, -168}, {380, 140}), "castle/backdrops/podium");
    auto& view = button.add<CameraView>("Princess", centered({0, 44}, {400, 470}));
    view.aim({0, 1.5f, -4.1f}, {0, 0.88f, 0});
    addRibbon(button, at(Anchor::Bottom, {0, -6}, {290, 64}), princessNames[choice]);
    // The position in the list is the choice, because the buttons are added in the order 0, 1;
    // ChoosePrincess() indexes by it.
    candidates_.push_back({mark, view.stage().make<Figure>("Figure", Character::princess(choice))});
}

void ChoseCharacterManager::addLoadingView() {
    loadingImage = addGroup("loadingImage");
    loadingImage->touchable = loadingImage->modal = true;
    addBackdrop(*loadingImage, "castle/backdrops/stage");

    gift_ = loadingImage->addGroup("Gift");
    addRays(*gift_, centered({0, 70}, {520, 520}));
    addPicture(*gift_, centered({0, -100}, {380, 140}), "castle/backdrops/podium");
    sway(addPicture(*gift_, centered({0, 70}, {360, 360}), Character::pet(giftPet).portrait(Character::Mood::Happy)),
         {.bob = 8, .rock = 3, .period = 1.2f});
    addConfetti(*gift_);
    addRibbon(*gift_, at(Anchor::Top, {0, -20}, {620, 80}), "Hadiah: pet pertamamu!");

    LoadingBar = loadingImage->add<Bar>("LoadingBar", at(Anchor::Bottom, {0, 140}, {560, 40}), theme().frame);
    percenttext = addLabel(*LoadingBar, fill(), "", outlinedText(26));
    // The press only raises a flag. loadHall() looks at it each frame, so the scene change stays
    // in that one routine.
    nextBtn = addButton(*loadingImage, at(Anchor::Bottom, {0, 26}, {360, 94}), {"Masuk Istana", "ui/icon/home"},
                        [this] { isNext = true; });
    nextBtn->hide();
}

void ChoseCharacterManager::start() { (store().PSD->FirstTimePlay ? StoryScene : ChoseCharacterScene)->show(); }

void ChoseCharacterManager::SkipStory() { TransitionPanel->leaveFor(scene::hall.name, 2.5f); }

void ChoseCharacterManager::openChoosePrincess() {
    // With a GameVersion of 0 there is no choice to make: the story goes straight on to the
    // loading view.
    if (store().PSD->GameVersion == 0) return nextScene();
    TransitionPanel->TransitionAnimator->cover();
    after(0.8f, [this] {
        StoryScene->hide();
        ChoseCharacterScene->show();
        TransitionPanel->TransitionAnimator->uncover();
    });
}

void ChoseCharacterManager::ChoosePrincess(int choice) {
    for (int i = 0; i < std::ssize(candidates_); ++i) {
        candidates_[i].mark->show(i == choice);
        candidates_[i].figure->set(i == choice ? PrincessActivity::Wave : PrincessActivity::Idle);
    }
    candidates_[choice].figure->animator().play("signature");
    prefs().setInt("SelectedPrincess", choice);
    visit().SelectedPrincessInt = choice;
    // The preference and the visit keep the choice counted from 0, while the record counts from 1:
    // the right-hand princess is 1, 1 and 2.
    store().PSD->PrincessType = choice + 1;
    // Changing one's mind must not make the button pop in again.
    if (!ButtonNext->shown()) popIn(*ButtonNext);
}

void ChoseCharacterManager::nextScene() {
    LumoraCastlePlayerData& record = *store().PSD;
    StoryScene->hide();
    ChoseCharacterScene->hide();
    loadingImage->show();
    gift_->show(record.FirstTimePlay);
    // Only the gift is worth stopping for.
    run(loadHall(record.FirstTimePlay));
    if (!record.FirstTimePlay) return;

    playSound("sound/reward");
    // FirstTimePlay stays set here and is cleared by the agreement, so a family that leaves before
    // that can come through again; the check keeps the pet from being listed twice.
    if (std::ranges::count(record.UnlockedPet, giftPet) == 0) record.UnlockedPet.push_back(giftPet);
    record.ListDetailPet[giftPet].PetExist = true;
    store().PrincessSaveData();
}

Routine ChoseCharacterManager::loadHall(bool waitsForNext) {
    co_await nextFrame();
    const auto load = scenes().loadAsync(scene::hall.name);
    // Holds the loaded hall back until the curtains have had time to close.
    load->allowActivation = false;
    // A later play goes on once the hall is ready. A first play also waits for the button or
    // Space, and Space counts only in a frame in which the hall is ready, so an earlier press does
    // not carry over.
    while (!load->ready() || (waitsForNext && !isNext && !input().key(Key::Space).pressed)) {
        // Shifted so that readyProgress fills the bar: a load one tenth short of it shows 90%, and
        // a load at 0 shows 1 - readyProgress.
        LoadingBar->value = load->progress + 1 - SceneLoad::readyProgress;
        percenttext->setText("loading...{:.0f}%", LoadingBar->value * 100);
        nextBtn->show(load->ready());
        co_await nextFrame();
    }
    LoadingBar->value = 1;
    TransitionPanel->TransitionAnimator->cover();
    co_await seconds(Transition::duration);
    load->allowActivation = true;
}

void buildFirstRunScene(Node& scene) {
    scene.make<PrincessSaveManager>("SaveManager");
    addSceneMusic(scene, "music/story");
    Canvas& canvas = addScreen(scene, castleTheme);
    canvas.add<ChoseCharacterManager>("FirstRun", fill(), scene.make<SceneTransitionAnimate>("Curtains"));
}

}  // namespace rz::castle
