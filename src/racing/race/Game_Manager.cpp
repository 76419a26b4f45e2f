/*
 * Sets up a race and takes it from intro to result board. awake() loads the track, then the grid,
 * cameras and lap counter that depend on it; start() connects the signals and stops the game
 * clock. StartGame() lets the clock run, Persetujuan() leads to RaceStart() directly or through
 * the countdown, and the lap counter's signal brings on the finish. Button, tilt and power-up
 * input goes to the first car of the grid.
 */
#include "racing/race/Game_Manager.h"

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "racing/car/CarController.h"
#include "racing/car/CarPowerUps.h"
#include "racing/car/CarZones.h"
#include "racing/car/respawnOrder.h"
#include "racing/input/Bindings.h"
#include "racing/race/Countdown.h"
#include "racing/race/Grid.h"
#include "racing/race/LapCounter.h"
#include "racing/race/PauseManager.h"
#include "racing/race/RaceContent.h"
#include "racing/race/RaceDisplay.h"
#include "racing/race/RaceTuning.h"
#include "racing/show/Cam_Follow.h"
#include "racing/store/SavedScripts.h"
#include "racing/track/SpawnObstacle.h"
#include "racing/track/Track.h"
#include "racing/track/TrackLook.h"
#include "racing/track/Zone.h"
#include "shell/content/Assetbundle.h"

namespace rz::racing {
namespace {

constexpr float tiltInterval = 0.05f, tiltThreshold = 0.2f;
constexpr float TimeBetweenCongratulationAndResultBoard = 4;
constexpr float extraObstacleChance = 0.5f;

/// The on-screen buttons by the names that the display sends; respawning happens on the press alone.
struct ControlButton {
    using Push = void (CarController::*)();
    std::string_view name;
    // A null release means that letting go of the button does nothing.
    Push press, release;
};
constexpr ControlButton controlButtons[]{
    {"Left", &CarController::Btn_LeftActivate, &CarController::Btn_LeftDeactivate},
    {"Right", &CarController::Btn_RightActivate, &CarController::Btn_RightDeactivate},
    {"Acc", &CarController::Btn_AccelerationActivate, &CarController::Btn_AccelerationDeactivate},
    {"Break", &CarController::Btn_BreakActivate, &CarController::Btn_BreakDeactivate},
    {"Respawn", &CarController::Btn_Respawn, nullptr},
};

const ControlButton* findControl(std::string_view name) {
    const auto button = std::ranges::find(controlButtons, name, &ControlButton::name);
    return button == std::end(controlButtons) ? nullptr : &*button;
}

}  // namespace

// Slot 1 of 2 gets x from 0.5 to 1 in a vertical split, otherwise y from 0 to 0.5. There must be
// at least one human, or this divides by zero.
Rect RaceSetup::viewport(int slot) const {
    const float from = float(slot) / float(humans), to = float(slot + 1) / float(humans);
    return splitScreenVertical ? Rect{{from, 0}, {to, 1}} : Rect{{0, 1 - to}, {1, 1 - from}};
}

Game_Manager::Game_Manager(RaceSetup setup) : setup(std::move(setup)), countdown(node().add<Countdown>()) {
    node().add<PauseManager>();
    node().add<respawnOrder>();
}

// Throws while the grid is still empty, so call it only after InitGame().
CarController& Game_Manager::carController() const { return *list_Cars.at(0); }

void Game_Manager::awake() {
    instance = this;
    prefs().setInt("WeAreOnTrack", 1);
    prefs().setInt("HowManyPlayers", setup.humans);
    ensureBindings();

    // The track comes before InitGame(), which places the cars and the start line by it.
    track_ = &_Assetbundle::Instance->Instantiate(setup.track.key, {}, {}, GameType::Vrumbo).get<Track>();
    InitGame();
}

void Game_Manager::InitGame() {
    // The grid comes first, since the offsets, cameras and lap counter all work on its cars. The
    // cars of human players must hold its first places, as the cameras take them by slot.
    list_Cars = buildGrid(track(), setup);
    useMobileOffsets(tuning().inventory.b_mobile);
    for (int slot = 0; slot < setup.humans; ++slot)
        node().make<Cam_Follow>(fmt::format("cam_P{}", slot + 1), *list_Cars[slot], setup.viewport(slot));
    lapcounter = addChildAt(node(), "StartLine_lapCounter", track().data().startLine.pose)
                     .add<LapCounter>(list_Cars, setup.humans, track(), setup.online);
}

void Game_Manager::useMobileOffsets(bool b_mobile) {
    for (const auto& car : list_Cars) {
        // Writing 0 in the other case lets a later call switch the offsets off again.
        car->offsetSpeedForMobile = b_mobile ? tuning().inventory.mobileMaxSpeedOffset : 0;
        car->offsetRotationForMobile = b_mobile ? tuning().inventory.mobileWheelStearingOffsetReactivity : 0;
    }
}

void Game_Manager::SpawnObstacle() {
    for (const TrackPose& place : drawSpacedPlaces(track().data().obstacleHolders, extraObstacleChance, rng()))
        addObstacle(track().node(), place, rng().below(obstacleKinds));
}

void Game_Manager::start() {
    countdown.startSignal.connect(*this, [this] { RaceStart(); });
    // In an online race the finish is not taken from this signal, so RaceIsFinished() does not run
    // through it.
    if (!setup.online) lapcounter->playersFinished.connect(*this, [this] { RaceIsFinished(); });
    // A finger on the accelerator is lifted behind whatever pauses the race, where the button cannot notice.
    PauseManager::instance->changed.connect(*this, [this](bool paused) {
        if (paused) carController().Btn_AccelerationDeactivate();
    });
    // Holds game time still behind the intro until StartGame().
    gameTime().scale = 0;
    raceDisplay().showTrackIntro();
}

// The clock's scale outlives this node: leaving during the intro would otherwise keep the next
// scene at 0.
void Game_Manager::onDestroy() { gameTime().scale = 1; }

void Game_Manager::StartGame() {
    gameTime().scale = 1;
    // The check for a running timer keeps a second call from steering twice in each interval.
    if (store().isAccOn && !tilting_.running()) tilting_ = every(tiltInterval, [this] { steerByTilt(); });
}

// With the countdown on and no tuning zone, RaceStart() waits for the start signal. Otherwise the
// countdown text is cleared and the race starts within this call. An online race is left alone
// here.
void Game_Manager::Persetujuan() {
    if (setup.online) return;
    countdown.running = tuning().inventory.b_Countdown && !setup.b_TuningZone;
    if (countdown.running) return;
    raceDisplay().showCountdown("");
    RaceStart();
}

void Game_Manager::RaceStart() {
    // Releases every car of the grid together, rivals included, in the same call that starts the
    // lap timer.
    for (const auto& car : list_Cars) car->b_CountdownActivate = false;
    lapcounter->startTimer = true;
}

void Game_Manager::ControlbtnPress(std::string_view btnName) {
    if (const ControlButton* button = findControl(btnName)) (carController().*button->press)();
}

void Game_Manager::ControlbtnRelease(std::string_view btnName) {
    const ControlButton* button = findControl(btnName);
    // Respawn has no release, and calling through a null member pointer would be undefined.
    // Unknown names are ignored as well.
    if (button && button->release) (carController().*button->release)();
}

void Game_Manager::steerByTilt() {
    if (carController().b_AutoAcceleration) return;
    const float tilt = input().tilt();
    // A tilt of -0.3 steers to side -1, while 0.1 lies under the threshold and gives 0, which also
    // ends an earlier turn once the device is held level.
    carController().setSide(std::abs(tilt) >= tiltThreshold ? int(glm::sign(tilt)) : 0);
}

bool Game_Manager::playerIsRacing() const { return carController().racing() && !racePaused(); }

void Game_Manager::PowerUp() {
    // The race check comes first, so that a press before the start, after the finish or during a
    // pause does not spend anything.
    if (playerIsRacing()) carController().powerUps.use(listDeskripsiPowerUp().at(SavedScripts::PUSelected));
}

void Game_Manager::AssistanceAI() {
    if (playerIsRacing()) carController().powerUps.AIMode();
}

void Game_Manager::ExitPitStop(bool isFixed) {
    for (const auto& car : list_Cars) car->zones.ExitPitStop(isFixed);
}

void Game_Manager::RaceIsFinished() {
    log::info("RaceIsFinished");
    run(WinProcessARcade());
}

// Runs as a routine, so the race goes on while the finish display stands for 4 race seconds before
// the result board.
Routine Game_Manager::WinProcessARcade() {
    playSound("sound/finish");
    raceDisplay().showFinish();
    co_await raceSeconds(TimeBetweenCongratulationAndResultBoard);
    // Set before the board is called, so whatever Result() runs already finds it true.
    resultShown_ = true;
    raceDisplay().Result();
}

}  // namespace rz::racing
