/*
 * Turns crossings of the start line into laps, places and finishes. A crossing comes either from
 * the trigger or from the distance check in `update`, and both go through `cross`, which counts a
 * lap number once per car and passes it on as a begun lap or as the finish. Ranking follows the
 * frame's distance check, so a car that has just finished keeps the place it came in with.
 * `playersFinished` goes out when the last human is in.
 */
#include "racing/race/LapCounter.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"
#include "engine/storage/Prefs.h"
#include "racing/car/CarController.h"
#include "racing/car/CarZones.h"
#include "racing/driver/CarPathFollow.h"
#include "racing/race/PauseManager.h"
#include "racing/race/RaceDisplay.h"
#include "racing/race/RaceLayers.h"
#include "racing/race/RaceTuning.h"
#include "racing/store/SavedScripts.h"

namespace rz::racing {
namespace {

constexpr float RefreshPosTime = 0.2f, fullDialKmh = 220;
/// A car this far past the line has crossed it, even if a respawn carried it over.
constexpr float surelyPast = 1.5f;

void showDriving(const CarController& car) {
    raceDisplay().showSpeed(car.slot(), fmt::format("{} km/h", car.VKT_KMH()), float(car.VKT_KMH()) / fullDialKmh);
    raceDisplay().showWrongWay(car.slot(), car.racing() && car.carPathFollow.wrongWay());
}

}  // namespace

// `carPosition`, `carTime` and `raceFinished` are sized from the parameter, but `lapsBegun_` from
// the member, because `cars` is moved in between. The order of declaration in the class decides
// this, so moving a field there can leave a list empty.
LapCounter::LapCounter(std::vector<Ref<CarController>> cars, int humans, const Track& track, bool online)
    : lapNumber(tuning().lapNumber),
      b_ActivateLapCounter(tuning().inventory.b_LapCounter),
      carPosition(cars.size()),
      carTime(cars.size()),
      raceFinished(cars.size()),
      cars_(std::move(cars)),
      humans_(humans),
      online_(online),
      initDone(!online),
      lineDistance_(track.circuit().distanceOf(track.data().startLine.pose.position)),
      lapsBegun_(cars_.size()) {
    node().layer = layer::zone;
    auto& line = node().add<Collider>(BoxShape{track.data().startLine.size},
                                      ColliderOptions{.trigger = true, .meets = Layers::of(layer::car)});
    line.triggerEntered.connect(*this, [this](Collider& other) { cross(carOf(other)->slot()); });
}

// Fractions are cut off, not rounded. 125.5 s gives 125 whole seconds and 500 ms, so `rest` is
// "05:500" and the result "2:05:500".
std::string LapCounter::clockText(float seconds) {
    const int whole = int(seconds), milliseconds = int(double(seconds) * 1000) % 1000;
    const std::string rest = fmt::format("{:02}:{:03}", whole % 60, milliseconds);
    return whole < 60 ? rest : fmt::format("{}:{}", whole / 60, rest);
}

void LapCounter::start() {
    for (int slot = 0; slot < humans_; ++slot) {
        raceDisplay().showLap(slot, fmt::format("Lap 1/{}", lapNumber));
        // No ranking has run yet, so this is the grid order: among four cars slot 0 starts last
        // and reads "4/4", slot 1 "3/4".
        raceDisplay().showPlace(slot, fmt::format("{}/{}", std::ssize(cars_) - slot, cars_.size()));
    }
    raceDisplay().showClock(clockText(0));
}

void LapCounter::update() {
    if (racePaused() || !initDone) return;
    for (int slot = 0; slot < humans_; ++slot) showDriving(*cars_[slot]);
    if (!startTimer) return;

    Timer += raceDelta();
    // The shown clock stops with the last human, while `Timer` runs on for the rivals' times.
    if (!humansFinished()) raceDisplay().showClock(clockText(Timer));
    for (int slot = 0; slot < std::ssize(cars_); ++slot)
        if (cars_[slot]->carPathFollow.progressDistance > lineDistance_ + surelyPast) cross(slot);
    rank();
    RefreshPositionTimer += raceDelta();
    if (RefreshPositionTimer >= RefreshPosTime) showPlaces();
}

void LapCounter::rank() {
    // Finished cars keep their places, in the order they came in, and all others are behind them.
    std::vector<int> racing;
    for (int slot = 0; slot < std::ssize(cars_); ++slot)
        if (!raceFinished[slot]) racing.push_back(slot);
    std::ranges::sort(racing, std::greater(), [&](int slot) {
        const CarPathFollow& follower = cars_[slot]->carPathFollow;
        return follower.totalDistance() - follower.lag();
    });
    // With one of four cars finished, the count starts at 1 and the others get 2, 3 and 4.
    int place = int(cars_.size() - racing.size());
    for (int slot : racing) carPosition[slot] = ++place;
}

void LapCounter::showPlaces() {
    RefreshPositionTimer = 0;
    for (int slot = 0; slot < humans_; ++slot)
        raceDisplay().showPlace(slot, fmt::format("{}/{}", carPosition[slot], cars_.size()));
}

void LapCounter::cross(int slot) {
    // Each lap counts once, however often a car is reversed over the line.
    const int lap = cars_[slot]->carPathFollow.iLapCounter;
    // The trigger does not wait for `update` to be let through, so `initDone` is tested here too.
    if (!initDone || !b_ActivateLapCounter || lap <= lapsBegun_[slot] || raceFinished[slot]) return;
    lapsBegun_[slot] = lap;
    if (lap > lapNumber)
        finish(slot);
    else if (slot < humans_)
        beginLap(slot, lap);
}

void LapCounter::beginLap(int slot, int lap) {
    raceDisplay().showLap(slot, fmt::format("{}/{}", lap, lapNumber));
    cars_[slot]->zones.PitStopReset();
    if (slot != 0) return;
    ++store().totalLaps;
    // Sound and question mark a completed lap, so the first crossing brings neither.
    if (lap < 2) return;
    playSound("sound/lap");
    raceDisplay().PertanyaanFunc();
}

void LapCounter::finish(int slot) {
    raceFinished[slot] = cars_[slot]->raceIsFinished = true;
    carTime[slot] = Timer;
    // The car's own flag is already set and counted, so the first one in gets 1.
    carPosition[slot] = int(std::ranges::count(raceFinished, true));
    if (slot >= humans_) return;
    // Stored in whole milliseconds: 67.25 s becomes 67250.
    if (humans_ == 1 && !online_) prefs().setInt("CurrentScore", int(std::nearbyint(Timer * 1000)));
    if (!humansFinished()) return;
    raceDisplay().showClock(clockText(Timer));
    playersFinished();
}

bool LapCounter::humansFinished() const {
    return std::count(raceFinished.begin(), raceFinished.begin() + humans_, true) == humans_;
}

}  // namespace rz::racing
