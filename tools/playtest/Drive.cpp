/*
 * Drives races by keyboard for the script's driving commands. They all go through `driveUntil`,
 * where each turn lets the driver set its keys, runs one frame and, while the race is paused,
 * looks for a button to tap. It returns false once the time is up, and the callers decide whether
 * that is a failure.
 */
#include "playtest/Drive.h"

#include "playtest/KeyDriver.h"
#include "playtest/Sight.h"
#include "racing/race/Game_Manager.h"
#include "racing/race/PauseManager.h"
#include "racing/store/SavedScripts.h"

namespace rz::playtest {
namespace {

using namespace racing;

constexpr double twoSlowLaps = 150, longestRace = 600;

bool resultShown() { return Game_Manager::instance->resultShown(); }

bool driveUntil(Player& player, bool toPit, double seconds, const std::function<bool()>& arrived) {
    if (!Game_Manager::instance) fail("there is no race in this scene");
    // Its destructor releases the keys, so none stays held on any way out, exceptions included.
    KeyDriver driver(toPit);
    const long end = gameTime().frame() + Player::framesIn(seconds);
    while (!arrived()) {
        if (gameTime().frame() >= end) return false;
        driver.drive();
        player.frame();
        if (!racePaused()) continue;
        // A car that strays into the pit lane sits the puzzle out.
        const bool strayed = !toPit && PauseManager::instance->isOpen(Interruption::PitStop);
        // With no button to tap yet, the next turn looks again.
        if (const auto button = locate(strayed ? "Main" : "jawabanA").point) player.tap(*button);
    }
    return true;
}

}  // namespace

// Time running out is no failure here, so the result is dropped.
void drive(Player& player, double seconds) { driveUntil(player, false, seconds, resultShown); }

void driveToResult(Player& player) {
    if (!driveUntil(player, false, longestRace, resultShown)) fail("the race did not end");
}

void driveToPodium(Player& player) {
    constexpr int tries = 4;
    constexpr double patience = 10;
    // Each pass drives a race and then tests the outcome, so `tries` of 4 means four races and at
    // most three restarts.
    for (int attempt = 1; driveToResult(player), !SavedScripts::isQualified; ++attempt) {
        if (attempt == tries) fail("the car came last {} times", tries);
        if (const auto later = locate("Nanti").point) player.tap(*later);
        for (const char* button : {"Ulangi", "Mulai", "Setuju"}) {
            if (!player.waitUntil([&] { return locate(button).point.has_value(); }, patience))
                fail("no \"{}\" to tap", button);
            player.tap(*locate(button).point);
        }
    }
}

void driveToPit(Player& player) {
    if (!driveUntil(player, true, twoSlowLaps, [] { return PauseManager::instance->isOpen(Interruption::PitStop); }))
        fail("the car did not get into the pit stop");
}

}  // namespace rz::playtest
