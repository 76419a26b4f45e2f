/*
 * Drives the race screen with keys, touch, tilt and controllers, and checks how the car, the pause
 * and the quiz respond. Steering is judged by the value steeringAfter gives for a script, and
 * driving by the sign and size of the car's own velocity. Inputs stay held from one script to the
 * next until they are let go, so the steps within a test build on each other.
 */
#include "racing/car/CarZones.h"
#include "racing/driver/CarPathFollow.h"
#include "racing_ui/TrackSceneTest.h"
#include "racing_ui/display/Quiz.h"
#include "racing_ui/display/RaceHud.h"
#include "support/VirtualPad.h"

namespace rz::racing {
namespace {

using RaceScreenTest = TrackSceneTest;

TEST_F(RaceScreenTest, EveryKindOfControlSteersBothWaysAndLetsGo) {
    // Each row is played from left to right on one race, with its input still held between
    // columns. The row that switches to the joystick comes last, because the row before it needs
    // the Left and Right buttons.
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
    // Switched on once the scene is there but before the race is started, so that the controls are
    // set up for tilt.
    store().isAccOn = true;
    play("include steps/start_race.play");
    EXPECT_FALSE(world().find("Left"));
    // A slight tilt of 0.15 leaves the wheel straight, so holding the device a little askew does
    // not steer. At 0.4 it does.
    EXPECT_NEAR(steeringAfter("tilt 0.15"), 0, 0.05f);
    EXPECT_GT(steeringAfter("tilt 0.4"), 0.3f);
}

TEST_F(RaceScreenTest, AnOrdinaryControllerDrivesByItsLeftStickAndTriggersAndPausesByStart) {
    enterRace();
    VirtualPad pad;
    // Three quarters of the way down is enough.
    pad.set(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX / 2);
    play("wait 1.5");
    EXPECT_GT(car()._localVelovity(), 1);
    pad.set(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    EXPECT_GT(steeringAfter("wait 0.1"), 0.3f);
    pad.set(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    EXPECT_LT(steeringAfter("wait 0.1"), -0.3f);
    pad.set(SDL_CONTROLLER_AXIS_LEFTX, 0);

    // A trigger rests at the lowest axis value, so this lets go of it. Zero would mean half way
    // down.
    pad.set(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    pad.set(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX);
    // It stops against the scenery behind it within about a second, well clear of every rival.
    float fastestBack = 0;
    // Samples 30 times over three seconds and keeps the lowest speed, because the car may already
    // be standing still again by the end.
    for (int step = 0; step < 30; ++step) {
        play("wait 0.1");
        fastestBack = std::min(fastestBack, car()._localVelovity());
    }
    EXPECT_LT(fastestBack, -1);
    pad.set(SDL_CONTROLLER_BUTTON_START, true);
    play("wait 0.1\nexpect Istirahat");
}

TEST_F(RaceScreenTest, PedalsDriveAndAPauseLetsGoOfThem) {
    enterRace();
    play("wait 0.3\nexpect 4/4\npress Acc\nwait 1.5");
    EXPECT_GT(car()._localVelovity(), 1);
    // The pedal is released while the race is paused. Had the pause kept it pressed, the car would
    // drive on by itself after resuming, with no finger on the screen.
    play("key P\nexpect Istirahat\nrelease\nkey pad:start\nexpect-no Istirahat");
    EXPECT_FALSE(racePaused());
    EXPECT_FALSE(car().buttons.forward);
    // The car is still rolling forward, so the wait has to cover braking to a stop and then
    // backing up.
    play("press Break\nwait 2.5");
    EXPECT_LT(car()._localVelovity(), 0);
}

TEST_F(RaceScreenTest, TheQuizTakesOneAnswerAndCannotBePausedOutOfStep) {
    enterRace();
    for (const bool answersRight : {true, false}) {
        raceDisplay().PertanyaanFunc();
        // The quiz is on its way but has not stopped the race yet. A pause opened in this gap
        // would get tangled with the quiz's own, so all three ways of pausing must do nothing.
        play("wait 0.6\nkey P\nkey Escape\ntap Pause\nexpect-no Istirahat");
        EXPECT_FALSE(racePaused());
        play("wait 1\nkey P\nexpect-no Istirahat");
        EXPECT_TRUE(racePaused());

        // Answer 0 is A. If A is right and the round wants a wrong answer, B is tapped first. The
        // second tap always goes to the other answer and must have no effect.
        const bool takesA = (world().find<Quiz>()->question().jawabanBenar == 0) == answersRight;
        play(takesA ? "tap jawabanA\ntap jawabanB" : "tap jawabanB\ntap jawabanA");
        play("wait 2");
        EXPECT_TRUE(racePaused());
        // The right answer brings the score to 30 and the wrong one in the second round leaves it
        // there, so the same text fits both. The race resumes between 2 and 2.7 s after the
        // answer.
        play("wait 0.7\nexpect \"score 30\"");
        EXPECT_FALSE(racePaused());
    }
}

TEST_F(RaceScreenTest, OnASplitScreenEachPlayerHasTheirOwnSignsAndPitStop) {
    play("setting kit.split_screen on\nscene Menu\ntap-when \"2 Pemain\"\ntap Arcade\ntap Lanjut\ntap Main");
    play("include steps/start_race.play");
    CarController& second = *Game_Manager::instance->list_Cars[1];
    const auto& drivers = world().find<RaceHud>()->drivers;
    // Only the second car is turned round and boosted, so that a sign on the first player's half
    // would show that the two are mixed up.
    second.node().localRotation *= turnAbout(axis::up, 180);
    second.zones.BoosterSpeed(10, 1);
    play("wait 0.1");
    for (const int slot : {0, 1}) {
        EXPECT_EQ(drivers[slot]->wrongWay->shown(), slot == 1);
        EXPECT_EQ(drivers[slot]->effectBooster->shown(), slot == 1);
    }

    // A speed of 1 marks both cars as needing repair. After the stop the second has its full speed
    // back, while the first keeps the 1 because it was not in the pit.
    car().MaxSpeed = second.MaxSpeed = 1;
    second.node().setPosition(second.carPathFollow.track().data().pitStop.pose.toWorld({0, 0.2f, 0}));
    play("until-reachable TutorialNext");
    Game_Manager::instance->ExitPitStop(true);
    play("wait 1.2");
    EXPECT_FALSE(racePaused());
    EXPECT_EQ(second.MaxSpeed, second.maxSpeedDef);
    EXPECT_EQ(car().MaxSpeed, 1);
}

}  // namespace
}  // namespace rz::racing
