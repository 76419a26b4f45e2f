/*
 * Checks the kit's menus from both ends: the resolution step by direct calls, and the menu scenes
 * by scripts that start from prepared prefs. The championship test sets the managers' state by
 * hand just before the end of the last race, so that a whole championship need not be driven.
 */
#include "engine/storage/Prefs.h"
#include "racing/championship/championshipM.h"
#include "racing/race/LapCounter.h"
#include "racing_ui/TrackSceneTest.h"
#include "racing_ui/kit/menu/QualitySelector.h"

namespace rz::racing {
namespace {

using KitMenuTest = TrackSceneTest;

TEST(Resolutions, AStepSkipsThoseThatShareASideAndAlwaysEnds) {
    const std::vector<IVec2> mixed{{800, 600}, {1280, 720}, {1280, 800}, {1920, 1080}}, alike{{800, 600}, {800, 480}};
    // From 1280x720 the step passes over 1280x800, which has the same width, and lands on index 3.
    // A step beyond either end of the list wraps round.
    EXPECT_EQ(stepResolution(mixed, 1, 1), 3);
    EXPECT_EQ(stepResolution(mixed, 3, 1), 0);
    EXPECT_EQ(stepResolution(mixed, 0, -1), 3);
    // Every other entry shares the width of 800, so there is nothing to skip to and the plain
    // neighbour is taken.
    EXPECT_EQ(stepResolution(alike, 0, 1), 1);
    EXPECT_EQ(stepResolution(std::span(alike).first(1), 0, -1), 0);
}

TEST_F(KitMenuTest, DamagedSettingsLeaveTheMenuUsable) {
    play("scene InitPage");
    prefs().setText("chamionnshipState", "maybe,,True");
    prefs().setInt("LastTableLoaded", -300);
    // The entries come in groups of four fields. ANI's 61500 ms appears as 01:01:500, BUDI has a
    // time that is no number and another too large for 32 bits, and the last group breaks off
    // after its name.
    prefs().setText("dinoTrack0_Lead", "ANI,61500,,61500,BUDI,x,,99999999999,CICI,59000,,59000,DE");
    play("until-scene Menu\ntap-when \"1 Pemain\"\ntap \"Time Trial\"\ntap Lanjut");
    play("expect CICI\nexpect 01:01:500\nexpect-no BUDI");
    play("key Escape\nkey Escape\ntap Kejuaraan\ntap Lanjut\ntap Championship2\nexpect-no Siap!\ntap-when Oke");
    play("tap Championship0\nexpect Siap!");
}

TEST_F(KitMenuTest, OnlyTheWinnerOfAChampionshipOpensTheNext) {
    // The losing round runs first, since the winning one opens the next championship in the prefs.
    // The steps after the loop also rely on the winning round being last.
    for (const bool wins : {false, true}) {
        play("scene Menu\nwait 0.1");
        prefs().setText("Which_GameMode", "Championship");
        championshipM::instance->currentTrackInTheList = 4;
        play("scene dinoTrack4");
        play("include steps/start_race.play");
        if (wins) championshipM::instance->VKT_CalculateResult({0, 3, 2, 1});
        LapCounter::instance->setEnabled(false);
        // Both rounds give the first car second place in this last race, so the result counted
        // above is what separates winning the championship from losing it.
        LapCounter::instance->carPosition = {2, 1, 3, 4};
        raceDisplay().Result();

        play("wait 1\ntap Klasemen\nexpect \"Final Result\"");
        EXPECT_EQ(prefs().getText("chamionnshipState"), wins ? "True,True,False," : "True,False,False,");
        EXPECT_EQ(isTrackUnlocked("presentTrack3"), wins);
    }
    play("tap Ulangi\nexpect \"Track 1/5\"\nwait 0.6\nkey Space\nuntil-scene dinoTrack0");
}

}  // namespace
}  // namespace rz::racing
