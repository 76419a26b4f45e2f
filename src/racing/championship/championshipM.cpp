/*
 * Keeps which championships are open, the tracks they unlock, and the points of the one being
 * raced. The open flags are read from the prefs on waking, filled up from the table's defaults,
 * and written back when a championship opens. Points and the current track index live in memory
 * only and start again with resetProgress().
 */
#include "racing/championship/championshipM.h"

#include "engine/content/Table.h"
#include "engine/core/Text.h"
#include "engine/routine/Wait.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"

namespace rz::racing {
namespace {

constexpr const char* stateKey = "chamionnshipState";
constexpr const char* unlocked = "Unlocked";

}  // namespace

bool isTrackUnlocked(const std::string& scene) { return prefs().getText(scene + "_Lock") == unlocked; }

void unlockTrack(const std::string& scene) { prefs().setText(scene + "_Lock", unlocked); }

championshipM::championshipM() : champInventory(loadTable<championshipInventory>("racing/rules/championships")) {}

void championshipM::awake() {
    // A second instance returns before it reads or writes the stored state, so the first stays in
    // charge.
    if (instance) return node().destroy();
    instance = this;
    // Has to come before the load, which would otherwise still read the old flags.
    if (settings().isOn("kit.forget_championships")) prefs().remove(stateKey);
    VKT_Load_ChampionshipData();
}

void championshipM::VKT_Load_ChampionshipData() {
    for (const std::string& part : split(prefs().getText(stateKey), ','))
        if (part == "True" || part == "False") listChampionshipState.push_back(part == "True");
    // Whatever the stored state does not cover, being new or damaged, is as on the first run.
    const auto& championships = champInventory.listOfChampionship;
    // With three flags read and five championships in the table, numbers 3 and 4 take the table's
    // values.
    for (std::size_t i = listChampionshipState.size(); i < championships.size(); ++i)
        listChampionshipState.push_back(championships[i].UnlockChampionship);

    // Once saved, the flags take precedence over the table, so a changed default no longer affects
    // those already stored.
    if (prefs().has(stateKey)) return;
    log::info("List of unlock championship doesn't exist");
    VKT_Save_ChampionshipData();
}

void championshipM::VKT_Save_ChampionshipData() const {
    std::string state;
    for (const bool isOpen : listChampionshipState) state += isOpen ? "True," : "False,";
    prefs().setText(stateKey, state);
}

void championshipM::open(int championship) {
    // A bad index throws here, before anything is saved or unlocked.
    listChampionshipState.at(championship) = true;
    VKT_Save_ChampionshipData();
    VKT_UnlockTrackInArcadeAndTimeTrialMode(championship);
}

void championshipM::VKT_UnlockTrackInArcadeAndTimeTrialMode(int championship) const {
    if (!champInventory.UnlockTrackInArcadeAndTimeTrial) return;
    for (const std::string& scene : champInventory.listOfChampionship.at(championship).scenesName) unlockTrack(scene);
}

void championshipM::resetProgress() {
    listScore.clear();
    currentTrackInTheList = 0;
}

void championshipM::VKT_Init_Championship() {
    resetProgress();
    run(loadCurrentTrack());
}

Routine championshipM::loadCurrentTrack() {
    co_await endOfFrame();
    // The track is looked up after the wait, so an index changed in the meantime counts. It throws
    // once the championship has ended.
    scenes().loadAsync(running().scenesName.at(currentTrackInTheList));
}

std::vector<championshipM::Total> championshipM::VKT_CalculateResult(const std::vector<int>& cars) {
    // The first race starts each slot at 0, and later ones keep the totals as long as the number
    // of cars stays the same.
    listScore.resize(cars.size());
    // If cars is {2, 0, 1} and the points are 10, 6 and 4, slot 2 gains 10, slot 0 gains 6 and
    // slot 1 gains 4. Slots must be below the number of cars, and the table needs points for each
    // place, or at() throws.
    for (std::size_t place = 0; place < cars.size(); ++place)
        listScore.at(cars[place]) += champInventory.listPoints.at(place);

    std::vector<Total> standings;
    for (int car = 0; car < std::ssize(listScore); ++car) standings.push_back({car, listScore[car]});
    // The players have the first slots, so a tie goes to them.
    std::ranges::stable_sort(standings, std::greater(), &Total::points);
    return standings;
}

}  // namespace rz::racing
