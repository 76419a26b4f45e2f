#include "racing_ui/TrackSceneTest.h"
#include "racing_ui/display/Quiz.h"

namespace rz::racing {
namespace {

using RaceScreenTest = TrackSceneTest;

TEST_F(RaceScreenTest, EveryKindOfControlSteersBothWaysAndLetsGo) {
    const struct {
        const char *setUp, *right, *left, *letGo;
    } controls[] = {
        {"", "key-down RightArrow", "key-up RightArrow\nkey-down LeftArrow", "key-up LeftArrow"},
        {"", "key-down pad:leftx", "key-down pad:-leftx", "key-up pad:-leftx"},
        {"", "press Right", "release\npress Left", "release"},
        {"tap Pause\ntap-when Joystick\ntap Lanjut", "press JoyStick\nmove 300,615", "move 100,615", "release"},
    };
    for (const auto& control : controls) {
        SCOPED_TRACE(control.right);
        enterRace();
        play(control.setUp);
        EXPECT_GT(steeringAfter(control.right), 0.3f);
        EXPECT_LT(steeringAfter(control.left), -0.1f);
        EXPECT_NEAR(steeringAfter(control.letGo), 0, 0.05f);
    }
}

TEST_F(RaceScreenTest, TiltTakesThePlaceOfTheSteeringButtons) {
    play("scene dinoTrack0");
    store().isAccOn = true;
    play("include steps/start_race.play");
    EXPECT_FALSE(world().find("Left"));
    EXPECT_NEAR(steeringAfter("tilt 0.15"), 0, 0.05f);
    EXPECT_GT(steeringAfter("tilt 0.4"), 0.3f);
}

TEST_F(RaceScreenTest, PedalsDriveAndAPauseLetsGoOfThem) {
    enterRace();
    play("wait 0.3\nexpect 4/4\npress Acc\nwait 1.5");
    EXPECT_GT(car().forwardSpeed(), 1);
    play("key P\nexpect Istirahat\nrelease\nkey pad:start\nexpect-no Istirahat");
    EXPECT_FALSE(racePaused());
    EXPECT_FALSE(car().buttons.forward);
    play("press Break\nwait 2.5");
    EXPECT_LT(car().forwardSpeed(), 0);
}

TEST_F(RaceScreenTest, TheQuizTakesOneAnswerAndCannotBePausedOutOfStep) {
    enterRace();
    for (const bool answersRight : {true, false}) {
        raceDisplay().PertanyaanFunc();
        play("wait 0.6\nkey P\nkey Escape\ntap Pause\nexpect-no Istirahat");
        EXPECT_FALSE(racePaused());
        play("wait 1\nkey P\nexpect-no Istirahat");
        EXPECT_TRUE(racePaused());

        const bool takesA = (world().find<Quiz>()->question().jawabanBenar == 0) == answersRight;
        play(takesA ? "tap jawabanA\ntap jawabanB" : "tap jawabanB\ntap jawabanA");
        play("wait 2");
        EXPECT_TRUE(racePaused());
        play("wait 0.7\nexpect \"score 30\"");
        EXPECT_FALSE(racePaused());
    }
}

}  // namespace
}  // namespace rz::racing
