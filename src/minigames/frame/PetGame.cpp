/*
 * Carries a pet minigame from its tutorial to its exit. The constructor builds the screen, start
 * fetches the pet and the helps left, and closing the tutorial leads through leaveTutorial and
 * countDown to the game's own beginPlay. When play ends, recordResult has to come before
 * showResult, because the card, its sound and the posted score use what it sets. Retry, home and
 * selfie all end in leaveFor. Without a save store the game still runs, but nothing is written to
 * a record.
 */
#include "minigames/frame/PetGame.h"

#include "castle/CastleScenes.h"
#include "castle/hall/ChoosePetManager.h"
#include "castle/store/PetExperience.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "shell/content/Assetbundle.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::minigames {
namespace {

using namespace castle;

constexpr float exitSeconds = 0.6f;
// Also sizes the colours in countDown, which needs one for each step down to 0, so a higher count
// needs more of them.
constexpr int countFrom = 3;

}  // namespace

PetGame::PetGame(MinigameArea area, std::string_view tutorialTable) : rules_(rulesOf(area)) {
    Canvas& canvas = addScreen(node(), castleTheme);
    // Added before the pop-ups, which keeps the game's own widgets beneath them.
    hud_ = canvas.addGroup("Hud");
    fairyVisit = canvas.add<FairyVisit>("FairyVisit", fill());
    countdown_ =
        canvas.add<Label>("Countdown", centered({0, 40}, {700, 320}), "", TextStyle{230, white, palette::plum});
    countdown_->hide();

    pauseMenu = canvas.add<PauseMenu>("PauseMenu", fill(), tutorialTable);
    pauseMenu->onRetry = [this] { ResetGame(); };
    pauseMenu->onLeave = [this] { BacktoMainHall(); };

    popups = canvas.addGroup("Popups");
    tutorial_ = popups->add<TutorialBook>("Tutorial", fill(), tutorialTable, "Mulai", [this] { closeTutorial(); });
    tutorialBack = addBackButton(*tutorial_, [this] { BacktoMainHall(); });
    addResultCard();
    addSelfieOffer();
    rating_ = canvas.add<LumoraBannerManager>("Rating", fill());
    scoreNotice_ = canvas.add<ScoreNotice>("popUpScoreSukses", fill(), rules_.post);
    curtains_ = node().make<SceneTransitionAnimate>("TransitionPanel");
    curtains_->setEnabled(false);  // their test key lies next to the runner's W, and would throw a game away
}

void PetGame::addResultCard() {
    result = popups->add<ResultCard>("Result", fill());
    result->addChoice({"Main Lagi", "ui/icon/retry", theme().secondary}).onClick = [this] { ResetGame(); };
    result->addChoice({"Selfie", "prop/camera-with-flash", palette::pink}).onClick = [this] { OpenSelfiePopUp(); };
    result->addChoice({"Ke Istana", "ui/icon/home"}).onClick = [this] { BacktoMainHall(); };
    addBackButton(*result, [this] { BacktoMainHall(); });
}

void PetGame::addSelfieOffer() {
    selfieOffer_ = addNotice(*popups, "PopUpSelfie", "Selfie Juara", "prop/camera-with-flash",
                             "Kamu juara hari ini! Ayo berfoto bersama Ayah dan Bunda.");
    Plate& panel = selfieOffer_->panel();
    sway(addPicture(panel, at(Anchor::Top, {-180, -44}, {170, 170}), chosenPet().portrait(Character::Mood::Wave)),
         {.rock = 4});
    sway(addPicture(panel, at(Anchor::Top, {180, -74}, {116, 116}), "prop/trophy"), {.rock = 6});
    selfieOffer_->addChoice({"Ayo Foto", "prop/camera"}).onClick = [this] { toChampionSelfie(); };
    // The offer took the card's place, so closing it has to bring the card back.
    selfieOffer_->addCloseButton([this] { result->show(); });
}

void PetGame::start() {
    intselectedPet = ChoosePetManager::ChosenPetID;
    // Without a save store the quota keeps its initial 2.
    if (PrincessSaveManager::instance) FairyQuota = store().PSD->DF.FairyQuota;
    // A game without a fairy button leaves this null. One that has it must call addFairyButton
    // before start runs, or the count is not set here.
    if (fairyButton_) fairyButton_->setCount(FairyQuota);
    tutorial_->show();
}

void PetGame::closeTutorial() {
    // The finish button and the cross both arrive here. The exchange lets only the first call
    // through, so a second tap while the book flies off cannot start another countdown.
    if (!std::exchange(countdownStarted_, true)) run(leaveTutorial());
}

Routine PetGame::leaveTutorial() {
    // This only starts a half-second animation and leaves the book enabled, so the one-second wait
    // below must outlast it before the book is hidden.
    tutorial_->flyAway();
    co_await getReady();
    co_await seconds(1);
    tutorial_->hide();
    co_await countDown();
}

Routine PetGame::countDown() {
    constexpr Color colors[countFrom + 1]{palette::green, palette::gold, palette::orange, palette::pink};
    // Four steps of a second each: 3 in pink, 2 in orange, 1 in gold and, at 0, "GO!" in green.
    for (int counter = countFrom; counter >= 0; --counter) {
        countdown_->setText(counter > 0 ? std::to_string(counter) : "GO!");
        countdown_->style.color = colors[counter];
        popIn(*countdown_);
        playSound(counter > 0 ? "sound/countdown" : "sound/go");
        co_await seconds(1);
    }
    countdown_->hide();
    beginPlay();
}

void PetGame::playButtonSound() const { playSound(rules_.buttonSound); }

// Key and place are taken by value so that they stay alive in the coroutine while it waits. Only a
// std::runtime_error turns into a null result; other exceptions reach the caller, who must check
// for null either way.
Task<Ref<Node>> PetGame::loadContent(std::string key, Ref<Node> place) {
    try {
        const Ref<Node> made = co_await _Assetbundle::Instance->Instantiate(key, GameType::LumoraCastle);
        made->setParent(*place, Node::Keep::LocalPlace);
        co_return made;
    } catch (const std::runtime_error& error) {
        log::warning("playing without {}: {}", key, error.what());
        co_return nullptr;
    }
}

const DetailPetInfo* PetGame::petRecord() const {
    // The index is set in start; until then it is 0 and would pick that entry whichever pet was
    // chosen.
    return PrincessSaveManager::instance ? &store().PSD->ListDetailPet.at(intselectedPet) : nullptr;
}

void PetGame::addFairyButton(Layout place, std::function<void()> onClick) {
    fairyButton_ = hud_->add<FairyButton>("FairyButton", place, std::move(onClick));
}

// Call it only after addFairyButton and with FairyQuota above zero, as neither is checked here.
// The count is saved at once, so leaving the game early does not give the help back.
void PetGame::spendFairyHelp() {
    fairyButton_->setCount(--FairyQuota);
    fairyVisit->play();
    if (!PrincessSaveManager::instance) return;
    store().PSD->DF.FairyQuota = FairyQuota;
    store().PrincessSaveData();
}

void PetGame::recordResult(float score, std::string shownScore) {
    // Kept for showResult to post, with the fraction cut off: 37.8 is posted as 37.
    recordedScore_ = int(score);
    result->hero->picture = chosenPet().portrait(score > 0 ? Character::Mood::Happy : Character::Mood::Wave);
    result->setScore(std::move(shownScore), score > 0);
    result->setReward(rules_.statIcon, fmt::format("{} +{}", rules_.statName, statGainFor(score)));
    // The card has its score and reward by now. Without a store its level bar is never filled in
    // and stays hidden.
    if (!PrincessSaveManager::instance) return;

    // The record must be updated before the pet is read below, so that the card shows the level
    // and experience after this game.
    const bool levelRose = recordPetGame(*store().PSD, rules_, intselectedPet, score);
    store().PrincessSaveData();
    const DetailPetInfo& pet = *petRecord();
    result->setLevel(int(pet.PetLVL), pet.petExperience / experienceNeeded(pet.PetLVL), levelRose);
}

void PetGame::showResult() {
    result->show();
    rating_->openBanner();
    scoreNotice_->SendScore(rules_.area, recordedScore_);
}

void PetGame::OpenSelfiePopUp() {
    playButtonSound();
    result->hide();
    selfieOffer_->show();
}

void PetGame::BacktoMainHall() { leaveFor(scene::hall.name); }

// Loading the active scene again builds a new game, so no field needs resetting by hand.
void PetGame::ResetGame() { leaveFor(scenes().activeName()); }

void PetGame::toChampionSelfie() { leaveFor(scene::selfie.name); }

void PetGame::leaveFor(std::string sceneName) {
    // Once an exit is under way, further taps on any exit button do nothing, not even a sound.
    if (curtains_->leaving()) return;
    playButtonSound();
    // Restores normal speed whatever the scale was, so that a halted or slowed clock is not
    // carried into the next scene.
    gameTime().scale = 1;
    curtains_->leaveFor(std::move(sceneName), exitSeconds);
}

}  // namespace rz::minigames
