/*
 * Leads one cooking from the choice of a dish to an exit, as a routine that plays one station
 * after another on a shared worktop. SelectFood picks the dish, ConfirmSelectedFood pays for it
 * and starts cook(), and the stations are swapped behind closed curtains. The timer's running flag
 * is the common signal: pause and tutorial clear it, and playStation waits for it before moving
 * on. The result is worked out in ShowPanelDoneCooking but recorded in leaveWithScore, on the way
 * out.
 */
#include "minigames/cooking/CookManager.h"

#include "castle/CastleScenes.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/audio/Audio.h"
#include "minigames/cooking/Plating.h"
#include "minigames/frame/Feedback.h"
#include "minigames/frame/MinigameArea.h"
#include "shell/audio/SceneMusic.h"
#include "shell/backend/QuietScore.h"
#include "shell/behaviours/TouchEffectManager.h"

namespace rz::cooking {
namespace {

using namespace castle;
using namespace minigames;

constexpr MinigameArea area = MinigameArea::Cooking;
constexpr float transitionTime = 0.7f, layoutSeconds = 1, admireSeconds = 1.8f;
constexpr float panelCloseSeconds = 0.7f, timesUpSeconds = 2, exitSeconds = 1;

}  // namespace

CookManager::CookManager()
    : screen_(addScreen(node(), castleTheme).add<KitchenScreen>("Kitchen", fill(), *this)),
      transisi(node().make<SceneTransitionAnimate>("transisi")) {
    transisi->setEnabled(false);  // their test key would throw the dish away
}

void CookManager::start() {
    const LumoraCastlePlayerData& record = *store().PSD;
    // The page lies on the worktop as the stations do later, so the first coverWorktop destroys
    // it.
    screen_->worktop->add<RecipePage>("PilihMenu", fill(), tierOf(record), [this](int dish) { SelectFood(dish); });
    screen_->fairyButton->setCount(record.DF.FairyQuota);
    screen_->fairyButton->setLocked(record.DF.FairyQuota < 1);
    if (record.DF.FairyQuota < 1) screen_->ResultInfoFairy->opacity = 0.5f;
}

// --- Choosing

void CookManager::SelectFood(int dish) {
    const ListMenu& wanted = cookbook().Menu.at(dish);
    // A dish short of ingredients leaves choosenFood untouched and opens the card that has no cook
    // button.
    if (!wanted.inStock()) return screen_->PanelBahanKurang->open(wanted, "Ayo panen dulu di kebun!");
    choosenFood = dish;
    screen_->FoodDeskripsi->title->setText(wanted.nameMenu);
    screen_->FoodDeskripsi->open(wanted, fmt::format("Hunger +{}", wanted.effectPoin));
}

void CookManager::ConfirmSelectedFood() {
    // A running cooking has already paid. Without this check a repeated call would take the
    // ingredients twice and replace the routine's handle.
    if (cooking_.running()) return;
    for (const RecipeItem& item : recipe().ingredients()) stockOf(item.bahan()) -= item.amount;
    store().PrincessSaveData();
    cooking_ = run(cook());
}

// --- The steps

Routine CookManager::cook() {
    // A dish with nothing to cut or nothing to mix skips that station. Both count as Preparation,
    // so when a dish has both, mixing follows without praise and without a second tutorial.
    if (!recipe().cut.empty()) co_await playStation<CuttingStation>(Step::Preparation);
    if (!recipe().mixed.empty()) co_await playStation<MixingStation>(Step::Preparation);
    co_await playStation<CookingStation>(Step::Cooking);
    // Read before the next station: coverWorktop clears the worktop, and playStation then looks
    // stove_ up anew.
    taps_ = stove_->mortar->JumlahTap;
    co_await playStation<PlatingStation>(Step::Plating);
    co_await serve();
}

// Plays one station from curtain to curtain and returns once its work is done and the countdown is
// running.
template <class StationType>
Routine CookManager::playStation(Step step) {
    // Compared before coverWorktop, which overwrites currentStep.
    const bool newStep = step != currentStep;
    co_await coverWorktop(step);
    StationType& station = screen_->worktop->add<StationType>("Station", fill(), recipe());
    // Empty for a station that is not the stove, which is why setPlaying tests it.
    stove_ = station.node().template tryGet<CookingStation>();
    screen_->Timer->show();
    screen_->fairyButton->show();
    co_await seconds(layoutSeconds);
    transisi->TransitionAnimator->uncover();
    co_await seconds(transitionTime);
    screen_->shield->hide();

    // A new step starts with its tutorial, and the countdown waits until CloseTutorial calls
    // setPlaying(true). A second station of the same step starts at once.
    if (newStep) {
        screen_->PanelTutorial->explain(recipe(), step);
        screen_->PanelTutorial->show();
    } else {
        setPlaying(true);
    }
    // The captured reference holds because the worktop is not cleared before the next
    // coverWorktop.
    co_await until([&station] { return station.done(); });
    // A pour may end behind the pause or the tutorial; the next step waits for the child to be back.
    co_await until([this] { return screen_->Timer->timerIsRunning; });
    setPlaying(false);
}

// Praise is due when a step other than Choosing gives way to a different one: Preparation to
// Cooking earns it, Choosing to Preparation and Preparation to Preparation do not.
Routine CookManager::coverWorktop(Step next) {
    const Step previous = std::exchange(currentStep, next);
    screen_->shield->show();
    if (next != previous && previous != Step::Choosing) co_await screen_->Greet(transitionTime);
    transisi->TransitionAnimator->cover();
    co_await seconds(transitionTime);
    screen_->FoodDeskripsi->hide();
    // Done once the curtains have had their time to close, so the child doesn't see the old
    // station vanish.
    screen_->worktop->node().destroyChildren();
    screen_->header->setText(headerOf(currentStep));
}

// The dish can open the result through its callback, and the routine opens it anyway after 0.7 +
// 1.8 = 2.5 seconds. The shield raised by coverWorktop stays up until then.
Routine CookManager::serve() {
    co_await coverWorktop(Step::End);
    screen_->Timer->hide();
    screen_->fairyButton->hide();
    screen_->worktop->add<FinishedFoodAnimate>("StepEnd", fill(), recipe(), [this] { ShowPanelDoneCooking(); });
    transisi->TransitionAnimator->uncover();
    playSound("sound/applause");
    // The result opens by itself, so that no exit can come between the finished dish and its portions.
    co_await seconds(transitionTime + admireSeconds);
    screen_->shield->hide();
    ShowPanelDoneCooking();
}

// Can run more than once for a dish: it works the outcome out afresh and books nothing, so showing
// the result again adds no portions.
void CookManager::ShowPanelDoneCooking() {
    outcome_ = outcomeOf(recipe(), Buffed, taps_);
    screen_->SetResultContent(recipe(), outcome_);
    screen_->PanelDoneCooking->show();
    screen_->rating->openBanner();
}

void CookManager::setPlaying(bool playing) {
    screen_->Timer->timerIsRunning = playing;
    if (stove_) stove_->canTouch = playing;
}

// Works once per cooking and only with quota left. The visit is charged and saved at once, while
// its gain waits in Buffed until outcomeOf. With a quota of 1 the count drops to 0 and the fairy's
// line on the result fades.
void CookManager::FairySupport() {
    int& quota = store().PSD->DF.FairyQuota;
    if (Buffed || quota <= 0) return;
    Buffed = true;
    screen_->fairyButton->setCount(--quota);
    screen_->fairyButton->setLocked(true);
    if (quota == 0) screen_->ResultInfoFairy->opacity = 0.5f;
    store().PrincessSaveData();
    screen_->fairyVisit->play();
    floatText(*screen_, screen_->screenRect().center(), "Porsi jadi dua kali lipat!");
}

void CookManager::timeIsUp() {
    // Stopped first, so that the routine cannot move on to another station behind the notice.
    cooking_.stop();
    setPlaying(false);
    playSound("sound/time-up");
    screen_->TimesUp->show();
    after(timesUpSeconds, [this] {
        log::info("TIME OUT");
        // Goes straight to LoadScenes, so a cooking that ran out of time records no portions and
        // no score.
        LoadScenes(scene::kitchen.name);
    });
}

// --- Panels

void CookManager::CloseTutorial() {
    closePanel(*screen_->PanelTutorial, panelCloseSeconds);
    // Needs no check for a running cooking: the tutorial opens from playStation, or from a pause
    // row that is shown only while one runs.
    setPlaying(true);
}

void CookManager::ShowTutorialPanel() {
    screen_->PanelPause->hide();
    screen_->PanelTutorial->show();
    setPlaying(false);
}

void CookManager::BackButton() {
    // The three cards come first and close without touching the countdown. The tutorial and the
    // pause follow, because closing them may have to start it again.
    for (const Ref<Popup>& panel : std::initializer_list<Ref<Popup>>{screen_->FoodDeskripsi, screen_->PanelBahanKurang,
                                                                     screen_->PanelDoneCooking})
        if (panel->shown()) return closePanel(*panel, panelCloseSeconds);
    if (screen_->PanelTutorial->shown()) return CloseTutorial();
    if (screen_->PanelPause->shown()) {
        closePanel(*screen_->PanelPause, panelCloseSeconds);
        // A pause opened over the recipe page must not start the countdown.
        return setPlaying(cooking_.running());
    }
    screen_->howToPlay->show(cooking_.running());
    // The way to the farm records nothing, so it is not offered while there is a dish to lose.
    screen_->toFarm->show(currentStep == Step::Choosing);
    screen_->PanelPause->show();
    setPlaying(false);
    if (currentStep != Step::Choosing) log::debug("PAUSE");
}

// --- Exits

void CookManager::BackToHall() { leaveWithScore(scene::hall.name); }

void CookManager::GoToSelfie() { leaveWithScore(scene::selfie.name); }

void CookManager::PlayAgain() { leaveWithScore(scene::kitchen.name); }

void CookManager::ToFarmingScene() { LoadScenes(scene::farm.name); }

// Refuses once a leaving is under way, so a second tap on an exit has no effect. The state is
// asked again after leaveFor, as that tells whether the leaving really began.
bool CookManager::LoadScenes(const char* sceneName) {
    if (transisi->leaving()) return false;
    transisi->leaveFor(sceneName, exitSeconds);
    return transisi->leaving();
}

void CookManager::leaveWithScore(const char* sceneName) {
    // Books the dish only for the call that began the leaving; two quick taps would otherwise add
    // the portions twice.
    if (!LoadScenes(sceneName)) return;
    LumoraCastlePlayerData& record = *store().PSD;
    PrincessFoodInfo& food = record.listPrincessFood.at(choosenFood);
    food.FoodAmount += outcome_.amountPorsi;
    food.FoodName = recipe().nameMenu;
    food.FoodPoint = float(recipe().effectPoin);
    // Raises the count first and copies it, so both hold the same number: 5 games played become 6
    // in each.
    badgeOf(record, area).currentProgress = ++detailOf(record, area).TotalMiniGamePlayed;
    store().PrincessSaveData();
    backend::postScoreQuietly(int(area), outcome_.scorePoin);
}

void buildKitchenScene(Node& scene) {
    scene.make<PrincessSaveManager>("SaveManager");
    addSceneMusic(scene, "castle/music/kitchen");
    scene.make<CookManager>("CookManager");
    scene.make<TouchEffectManager>("TouchEffects");
}

}  // namespace rz::cooking
