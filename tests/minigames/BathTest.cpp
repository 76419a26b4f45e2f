/*
 * Plays the bath game by finger and script, and checks its score, its clock and what it leaves in
 * the record and on the server. The tests reach the game either through the hall, where the pet
 * and the way back count, or by opening its scene directly. Both then skip the tutorial, after
 * which the clock runs down from 60.
 */
#include "engine/scene/Scenes.h"
#include "minigames/PetGameTest.h"
#include "minigames/bath/BathGameController.h"

namespace rz::bath {
namespace {

using minigames::MinigameArea;

class BathTest : public minigames::PetGameTest<BathGameController> {
protected:
    void swipe(const BathEnemyBehaviour& virus, double seconds = 0.2) {
        // The node stands in the world but the finger moves on the screen, hence the conversion.
        // The stroke runs from 70 left of the virus to 70 right of it: 140 in 0.2 seconds by
        // default.
        const Vec2 middle = game().room.camera->toScreen(virus.node().position()), reach{70, 0};
        player().press(middle - reach);
        player().move(middle + reach, seconds);
        player().release();
    }

    BathEnemyBehaviour& nextVirus() {
        // If none comes within three seconds, at(0) throws and ends the test.
        player().waitUntil([] { return !game().BEM->inPlay().empty(); }, 3);
        return *game().BEM->inPlay().at(0);
    }
};

TEST_F(BathTest, AGameFromTheHallEndsInTheRecordAndOnTheServer) {
    enterFromHall(4, "PintuMandi", "PrincessMiniGameBathroom");
    // The +10 announced at the end must bring this to exactly 50.
    pet().petHygiene = 40;
    skipTutorial();
    while (game().inGameTimer > 3) {
        const BathEnemyBehaviour& virus = nextVirus();
        play(fmt::format("tap Blade{}", virus.TipeVirus));
        swipe(virus);
    }
    play("until \"Hygiene +10\"\nuntil \"Score berhasil disimpan!\"\nuntil-no berhasil 2.1");

    const auto& kills = game().TotalKilledEnemy;
    // The five kinds differ in worth: two of the first and one of the last make 2 * 3 + 13 = 19.
    const int score = 3 * kills[0] + 5 * kills[1] + 8 * kills[2] + 10 * kills[3] + 13 * kills[4];
    EXPECT_GT(score, 150);
    EXPECT_EQ(pet().petHygiene, 50);
    EXPECT_EQ(serverScore(MinigameArea::Bath), score);
    returnToHall();
    expectOneGameRecorded(MinigameArea::Bath, score, float(score));
}

TEST_F(BathTest, WithoutNetworkTheRecordIsStillWritten) {
    enterFromHall(4, "PintuMandi", "PrincessMiniGameBathroom");
    skipTutorial();
    // Nothing is swiped, so the score stays 0. The wait of 70 seconds outlasts the whole clock of
    // 60.
    play("network off\nuntil \"Hygiene +0\" 70\nexpect \"Mengirim Score\"\nuntil-no Mengirim 3\nexpect-no berhasil");
    returnToHall();
    expectOneGameRecorded(MinigameArea::Bath, 0, 0);
}

TEST_F(BathTest, AVirusSurvivesTheWrongBladeAndASlowOneThenCostsASecond) {
    play("scene PrincessMiniGameBathroom");
    skipTutorial();
    const BathEnemyBehaviour& virus = nextVirus();
    play("tap Blade4");
    swipe(virus);
    // Now the blade matches and the pace alone is at fault: the same stroke takes 3 seconds.
    play(fmt::format("tap Blade{}", virus.TipeVirus));
    swipe(virus, 3);
    ASSERT_TRUE(virus.shown());

    int before = 0;
    // While the virus is shown, the lambda notes the clock and yields false. Once it has gone, the
    // lambda yields true without touching `before`, which thus holds the last reading with the
    // virus still there. If that was 41, the clock must now read less.
    ASSERT_TRUE(player().waitUntil([&] { return !virus.shown() || (before = game().inGameTimer, false); }, 10));
    EXPECT_TRUE(virus.Agresive);
    EXPECT_LT(game().inGameTimer, before);
    EXPECT_EQ(game().PlayerScore, 0);
}

TEST_F(BathTest, TheFairyAndTheSpecialVirusSweepWithoutScoring) {
    play("scene PrincessMiniGameBathroom");
    skipTutorial();
    for (const int helpsLeft : {1, 0}) {
        play("wait 3\ntap FairyButton");
        // One is allowed, as a new virus may come right after the sweep.
        EXPECT_LE(game().BEM->inPlay().size(), 1);
        EXPECT_EQ(record().DF.FairyQuota, helpsLeft);
    }
    play("wait 3\ntap FairyButton\nexpect x0\ntap Blade0");
    EXPECT_FALSE(game().BEM->inPlay().empty());

    ASSERT_TRUE(player().waitUntil([] { return world().scene().find("SpecialVirus"); }, 40));
    EXPECT_NEAR(game().inGameTimer, 20, 1);
    swipe(world().scene().find("SpecialVirus")->get<BathEnemyBehaviour>());
    EXPECT_LE(game().BEM->inPlay().size(), 1);
    EXPECT_EQ(game().PlayerScore, 0);
}

TEST_F(BathTest, EachToolWashesOnlyItsOwnPartOfThePet) {
    play("scene PrincessMiniGameBathroom");
    skipTutorial();
    const std::string head = "640,300", neck = "640,420", body = "640,480";
    // The rows build on one another, so their order matters: the sponge on the body brings the bar
    // to 0.6, the shower on the head then fills it, and soap on the body after that leaves it at
    // 0.3.
    for (const auto& [tool, place, hygiene] : {std::tuple{"Sabun", head, 0.f},
                                               {"Shower", neck, 0},
                                               {"Sponge", body, 0.6f},
                                               {"Shower", head, 1},
                                               {"Sabun", body, 0.3f}}) {
        play(fmt::format("drag {} {}\nwait 4.2", tool, place));
        EXPECT_FLOAT_EQ(game().HygieneSlider->value, hygiene) << tool << " at " << place;
    }
}

TEST_F(BathTest, APauseHoldsTheClockAndItsExitsWorkOnce) {
    play("scene PrincessMiniGameBathroom");
    skipTutorial();
    play("key Escape\nwait 3\ntap \"Cara Bermain\"\nuntil \"Seret sabun\"\nwait 1\nkey Escape");
    EXPECT_EQ(game().inGameTimer, 60);
    play("wait 1.1\nexpect 59\ntap Pause\ntap-when Ulangi");
    EXPECT_EQ(gameTime().scale, 1);
    // Ulangi has already been chosen, so this second exit must not win: the tutorial has to come
    // up again in the bath scene.
    game().BacktoMainHall();
    play("until \"Seret sabun\" 2\nwait 2");
    EXPECT_EQ(scenes().activeName(), "PrincessMiniGameBathroom");
}

}  // namespace
}  // namespace rz::bath
