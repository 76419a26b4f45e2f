/*
 * Builds the hub's screen and steers between its pages. The constructor adds all of them over the
 * showroom; start opens the main page and then runs welcome, which brings up the unasked pop-ups
 * one after the other. Page changes go through open(Page&), whether they come from a button or
 * from the scene changer's opensHubPage, and so current_ is the page on show.
 */
#include "racing_ui/hub/Hub.h"

#include "engine/input/Input.h"
#include "engine/routine/Wait.h"
#include "racing/garage/Era.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/hub/BadgePage.h"
#include "racing_ui/hub/CarPage.h"
#include "racing_ui/hub/CodePage.h"
#include "racing_ui/hub/CollectionPage.h"
#include "racing_ui/hub/DailyReward.h"
#include "racing_ui/hub/EraPage.h"
#include "racing_ui/hub/LeaderboardPage.h"
#include "racing_ui/hub/MainPage.h"
#include "racing_ui/hub/PosterPages.h"
#include "racing_ui/hub/PowerUpPage.h"
#include "racing_ui/hub/SettingsPage.h"
#include "racing_ui/hub/Showroom.h"
#include "racing_ui/hub/TrackPage.h"
#include "racing_ui/hub/WinnersBanner.h"
#include "racing_ui/story/StoryPage.h"

namespace rz::racing {

// The showroom is added first and lies at the back, touchEffect last and in front. The pages are
// built while this constructor still runs: they can rely on showroom and changer, but not on the
// page members, which are filled one by one.
Hub::Hub(RacingSceneChanger& changer) : showroom(add<Showroom>("Showroom", fill())), changer(changer) {
    mainmenuUI = addPage<MainPage>("mainmenuUI");
    selectCarUI = addPage<CarPage>("selectCarUI");
    powerUpUI = addPage<PowerUpPage>("powerUpUI");
    ChooseEraUI = addPage<EraPage>("ChooseEraUI");
    selectTrackUI = addPage<TrackPage>("selectTrack");
    collectionUI = addPage<CollectionPage>("collectionUI");
    badgeCollectionUI = addPage<BadgePage>("badgeCollectionUI");
    kodeUnikUI = addPage<CodePage>("kodeUnikUI");
    leaderboardUI = addPage<LeaderboardPage>("leaderboardUI");
    storyGaleryUI = addPage<StoryPage>("storyGaleryUI");
    settingUI = addPage<SettingsPage>("settingUI");
    inStoreRaceUI = addPage<InStoreRacePage>("inStoreRaceUI");
    characterCreationUI = addPage<HelmetPage>("characterCreationUI");
    touchEffect = add<ParticleView>("touchEffect", centered({}, {}),
                                    ParticleStyle{.colors = {white, palette::gold, palette::sky},
                                                  .lifetime = {0.3f, 0.55f},
                                                  .size = {18, 34},
                                                  .growth = 0.3f,
                                                  .speed = {90, 220},
                                                  .drag = 3});
    changer.opensHubPage.connect(*this, [this](HubPage page) { open(page); });
}

void Hub::start() {
    showroom->cars().NextCar(choosablePlaceOf(SavedScripts::selectCarIndex));
    open(*mainmenuUI);
    run(welcome());
}

Routine Hub::welcome() {
    // One pop-up at a time: the winners wait until the day's reward has been taken or put aside.
    co_await answered(offerDailyReward(*this));
    co_await answered(announceWinners(*this));
}

Routine Hub::answered(Ref<Widget> popup) {
    // Without a pop-up nothing has taken the keys, so the focus stays where it is.
    if (!popup) co_return;
    // The pop-up had the keys; they go back to the page beneath before the next frame reads them, so that a key
    // pressed just after it closed is not lost.
    co_await Wait{.moment = Moment::EndOfFrame, .isOver = [popup] { return !popup || !popup->shown(); }};
    // Read after the wait, so the keys go to whichever page is open by then. It is set, because
    // start opens the main page before it runs welcome.
    current_->takeFocus();
}

// The first call finds no page to hide. Opening the page already on show hides it and shows it
// again, which starts it afresh.
void Hub::open(Page& page) {
    if (current_) current_->hide();
    current_ = page;
    page.show();
}

void Hub::MainMenu() {
    ChangeScene::isCollection = false;
    open(*mainmenuUI);
}

// Stays on the present page as long as namaEra names no known era.
void Hub::SelectTrack() {
    if (findEra(ChangeScene::namaEra)) open(*selectTrackUI);
}

void Hub::open(HubPage page) {
    switch (page) {
        case HubPage::SelectCar: return SelectCar();
        case HubPage::SelectPowerUp: return SelectPowerUp();
        case HubPage::Collection: return Collection();
        case HubPage::ChooseEra: return ChooseEra();
    }
}

void Hub::update() {
    constexpr int sparksPerTouch = 8;
    if (!input().pointer().pressed) return;
    // One emitter serves all touches, so it has to be moved to the pointer before it emits.
    touchEffect->node().localPosition = Vec3(toLocal(input().pointer().position), 0);
    touchEffect->cloud.emit(touchEffect->node(), sparksPerTouch);
}

// The scene has to hold a RacingSceneChanger by the time the hub is added, since the hub takes it
// by reference.
void buildHubScene(Node& scene) {
    UIScript& screen = addRacingScreen(scene, "racing/music/hub");
    screen.add<Hub>("Hub", fill(), *scene.findBelow<RacingSceneChanger>());
}

}  // namespace rz::racing
