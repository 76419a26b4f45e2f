/*
 * Tests the rules of a race one at a time, on a real track with the game's own physics and input.
 * Most tests clear the road with startAlone, drop a zone on the player's car with meet or drive on
 * with a KeyDriver, let game time pass, and read the result from the car, the store and the
 * recorded display. Many waits are set just before or just after the moment a rule takes effect,
 * so the seconds in a test add up and should be changed together. Two tests at the end check the
 * clock text and the drawing of places without a race.
 */
#include "engine/content/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "racing/RaceTest.h"
#include "racing/car/CarPowerUps.h"
#include "racing/car/CarRespawn.h"
#include "racing/car/CarZones.h"
#include "racing/car/cupgAttractor.h"
#include "racing/car/cupgBody.h"
#include "racing/input/Bindings.h"
#include "racing/race/RaceLayers.h"
#include "racing/track/Explode.h"
#include "racing/track/PointPickup.h"
#include "racing/track/SpawnObstacle.h"
#include "racing/track/Zone.h"

namespace rz::racing {
namespace {

class RaceRulesTest : public RaceTest {
protected:
    /// Puts a zone where the player's car is, and lets the car notice it.
    Zone& meet(Zone::Kind kind, int percent = 0) {
        // Explode and PointPickup are added whatever the kind, so that one helper serves obstacles
        // and pickups alike. The zone stays under the car until the caller hides or destroys it.
        Node& node = scene().addChild("zone", player().node().position());
        Zone& zone = node.add<Zone>(kind, Vec3(0.3f));
        zone.percent = percent;
        node.add<Explode>(std::vector<Node*>{});
        node.add<PointPickup>();
        frames(3);
        return zone;
    }
    // Costs 1.1 seconds and three frames of game time, which callers with a timetable must count
    // in. The obstacle is destroyed so that the car cannot meet it again.
    void hitObstacle() {
        Zone& obstacle = meet(Zone::Kind::Obstacle);
        EXPECT_FALSE(obstacle.enabled()) << "it has burst";
        obstacle.node().destroy();
        pass(1.1f);
    }
    /// The rivals leave, and so does everything on the road but the loops.
    void startAlone(int track = 0) {
        // The loops stay because a car needs their zones to get through them; the tests that drive
        // round track 3 rely on this.
        start(track);
        for (const auto& car : race().list_Cars) car->node().setActive(car == &player());
        for (Zone* zone : world().findAll<Zone>())
            zone->show(zone->kind == Zone::Kind::Loop || zone->kind == Zone::Kind::EndLoop);
    }
    void drive(float seconds) {
        playtest::KeyDriver driver;
        for (int i = 0; i < seconds * framesPerSecond; ++i) {
            driver.drive();
            frames(1);
        }
    }
    // Runs no frame if the condition already holds. It gives up at 200 seconds of race time
    // without a failure of its own, so the caller's checks must tell whether the car arrived.
    void driveUntil(const std::function<bool()>& arrived) {
        playtest::KeyDriver driver;
        for (; !arrived() && laps().Timer < 200; frames(1)) driver.drive();
    }
    void usePowerUp(int number) {
        SavedScripts::PUSelected = number;
        race().PowerUp();
    }
    static PauseManager& pause() { return *PauseManager::instance; }
};

TEST_F(RaceRulesTest, TheCountdownHoldsTheCarsAndALongFrameSkipsNoText) {
    load(0);
    race().ControlbtnPress("Acc");
    usePowerUp(13);
    pass(1.5f);
    // PauseGame is a switch: the first call stops the game and the second lets it go on. The five
    // seconds between them must not move the countdown past the 2.
    pause().PauseGame();
    pass(5);
    pause().PauseGame();
    EXPECT_EQ(display->countdown, "3;2;");
    EXPECT_EQ(display->place, "4/4");
    EXPECT_EQ(player().VKT_KMH(), 0);

    // One frame of ten seconds covers the whole rest of the countdown, yet each remaining text
    // must still be shown in turn. The last text is empty, hence the two semicolons at the end.
    engine.frame(10);
    frames(3);
    EXPECT_EQ(display->countdown, "3;2;1;MULAI!;;");
    EXPECT_TRUE(player().racing());
}

TEST_F(RaceRulesTest, LevelsRaiseThePlayersCarAndRivalsDriveOtherModels) {
    start();
    store().AddCar(allCars()[1].name);
    // The level, the store and the chosen car are set between two starts, because the second start
    // is what builds the car from them. Level 3 adds 15 % to the top speed and 6 % to the turning,
    // so a MaxSpeed of 3 would become 3.45.
    SavedScripts::statCar[0].level = 3;
    store().saveData();
    prefs().setInt("Player_0_CarLastSelection", 1);
    start();
    EXPECT_FLOAT_EQ(player().maxSpeedDef, allCars()[1].MaxSpeed * 1.15f);
    EXPECT_FLOAT_EQ(player().CarRotationSpeed, allCars()[1].CarRotationSpeed * 1.06f);
    std::set<std::string> models;
    for (const auto& car : race().list_Cars) models.insert(car->node().name);
    EXPECT_EQ(models.size(), 4u);
}

TEST_F(RaceRulesTest, RivalsComeFromEveryEraAtTheirModelsPaceAndTheTracksOffsets) {
    std::set<std::string> eras;
    for (const int stage : {0, 1, 2, 3, 15})
        for (int seed = 1; seed <= 3; ++seed) {
            rng() = Random(seed);
            load(stage);
            const TrackData& track = *assets().get<TrackData>(trackAt(stage).asset());
            const DifficultyTable& table = stage == 15 ? track.finalDifficulties : track.difficulties;
            std::set<std::string> models;
            for (const auto& car : race().list_Cars) {
                models.insert(car->node().name);
                if (!car->isRival) continue;
                const CarInfo& model = *findCar(car->node().name);
                // The final's rivals are not counted here, so the three eras must all turn up on
                // stages 0 to 3.
                if (stage < 5) eras.insert(model.era);
                EXPECT_FLOAT_EQ(car->MaxSpeed, model.MaxSpeed * 1.2f) << raceName(stage);
                // Rivals are numbered from 2, after the player, so car 2 reads column 0 of the
                // table.
                EXPECT_FLOAT_EQ(car->offsetSpeedDifficultyManager,
                                table[0][std::size_t(car->playerNumber - 2)].addGlobalSpeedOffset)
                    << raceName(stage);
            }
            EXPECT_EQ(models.size(), 4u) << raceName(stage);
        }
    EXPECT_EQ(eras.size(), 3u) << "on the first tracks too";
}

TEST_F(RaceRulesTest, EveryKindOfControlDrivesAndSteers) {
    const auto key = [](Key key) { input().feed(event::KeyChange{key, true}); };
    const auto axis = [](PadAxis axis, float value) { input().feed(event::PadAxisChange{0, axis, value}); };
    const auto expectDriving = [&](int side) {
        pass(0.4f);
        EXPECT_GT(player()._localVelovity(), 1);
        EXPECT_EQ(player().steering.turnDirection, side);
    };

    startAlone();
    store().isAccOn = true;
    race().StartGame();
    race().ControlbtnPress("Acc");
    input().feed(event::Tilt{0.3f});
    expectDriving(1);
    // A slight tilt the other way is too little to steer, so the wheel goes back to the middle
    // while the pedal still drives.
    input().feed(event::Tilt{-0.15f});
    expectDriving(0);

    // Both pedals sit on one axis, so its sign must choose between them; -0.6 is the side that
    // accelerates.
    setBinding(1, Device::Pad, Action::Acceleration, "Joystick1Axis2");
    setBinding(1, Device::Pad, Action::Break, "Joystick1Axis2");
    startAlone();
    input().feed(event::PadPlugged{0, true});
    axis(PadAxis::LeftY, -0.6f);
    axis(PadAxis::LeftX, -0.5f);
    expectDriving(-1);
    key(Key::RightArrow);
    expectDriving(-1);  // the side first pressed keeps the wheel
    // The right arrow is still held, so letting go of the stick hands it the wheel at once.
    axis(PadAxis::LeftX, 0);
    expectDriving(1);
}

TEST_F(RaceRulesTest, APauseKeepsPlaceSpeedAndClockAndCannotGetOutOfStep) {
    startAlone();
    drive(2);
    pause().open(Interruption::Quiz);
    pause().PauseGame();
    EXPECT_FALSE(pause().paused()) << "the button does nothing while the quiz is open";

    // open only blocked the pause button; hold is what stops the game.
    pause().hold(Interruption::Quiz);
    const Vec3 place = player().node().position();
    const float clock = laps().Timer, speed = player().speed();
    // The pit stop is met while the quiz holds the game. When the quiz closes, the game must stay
    // stopped for the pit stop, so place and clock are compared without tolerance.
    meet(Zone::Kind::PitStop);
    pass(2);
    pause().close(Interruption::Quiz);
    pass(2);
    EXPECT_TRUE(display->pitStop);
    EXPECT_EQ(player().node().position(), place);
    EXPECT_EQ(laps().Timer, clock);

    race().ExitPitStop(false);
    while (pause().paused()) frames(1);
    EXPECT_FLOAT_EQ(player().speed(), speed);
    // Makes sure that the car was really moving, since two speeds of zero would match as well.
    EXPECT_GT(speed, 2.5f);
    pause().hold(Interruption::Quiz);
    EXPECT_FALSE(pause().paused()) << "a quiz that has closed holds nothing";
}

TEST_F(RaceRulesTest, TheResultFollowsTheFlagAfterFourSecondsOfRaceAndAPauseLengthensThem) {
    start();
    laps().playersFinished();
    pass(2);
    pause().PauseGame();
    pass(5);
    EXPECT_EQ(display->results, 0);
    pause().PauseGame();
    // 2 + 1.9 = 3.9 seconds of race have passed, just short of four, and the next 0.2 go past it.
    // The five paused seconds do not count.
    pass(1.9f);
    EXPECT_EQ(display->results, 0);
    pass(0.2f);
    EXPECT_EQ(display->results, 1);
}

TEST_F(RaceRulesTest, ObstaclesCostSpeedDownToThreeFifthsUntilAPitStopIsSolved) {
    startAlone();
    const float full = player().MaxSpeed;
    hitObstacle();
    EXPECT_FLOAT_EQ(player().MaxSpeed, full * 0.9f);
    // The first hit cost a tenth. Six of them would leave 0.4 if each took a tenth of the full
    // speed, or 0.53 if each took a tenth of what was left, so exactly 0.6 shows the lower limit
    // at work.
    for (int i = 0; i < 5; ++i) hitObstacle();
    EXPECT_FLOAT_EQ(player().MaxSpeed, full * 0.6f);

    const auto stop = [&](bool solved) {
        // The zone is hidden so that the standing car does not meet it again. The lambda returns
        // whether the puzzle opened, and solved matters only if it did.
        meet(Zone::Kind::PitStop).hide();
        pass(1);
        const bool opened = display->pitStop;
        if (opened) race().ExitPitStop(solved);
        pass(1.1f);
        return opened;
    };
    EXPECT_TRUE(stop(false));
    EXPECT_TRUE(display->damageNotice && player().MaxSpeed < full);
    EXPECT_FALSE(stop(true)) << "once a lap";
    driveUntil([&] { return display->lap == "1/3"; });
    EXPECT_TRUE(stop(true));
    EXPECT_EQ(player().MaxSpeed, full);
    EXPECT_FALSE(display->damageNotice);
    EXPECT_EQ(store().jumlahPoint, 500);
    // The stop left unsolved counts and the one refused in the same lap does not.
    EXPECT_EQ(store().totalPitStop, 2);
}

TEST_F(RaceRulesTest, ABoosterQuickensAndASlowZoneSlowsForAWhile) {
    startAlone();
    // The car needs this run to come up to speed; the booster's 50 % then shows as 1.5 times
    // MaxSpeed.
    drive(1.5f);
    meet(Zone::Kind::Booster, 50);
    drive(0.7f);
    EXPECT_NEAR(player().speed(), player().MaxSpeed * 1.5f, 0.3f);
    drive(2.5f);
    EXPECT_EQ(player().boosterSpeed, 0);
    meet(Zone::Kind::Slow);
    drive(2);
    EXPECT_LT(player().speed(), 2.2f);
    drive(2);
    EXPECT_NEAR(player().speed(), player().MaxSpeed, 0.3f);
}

TEST_F(RaceRulesTest, APickupCanBeCollectedFiveTimes) {
    startAlone();
    meet(Zone::Kind::Point);
    // The car stands still in the zone, which meet leaves in place. The wait must be long enough
    // for more than five pickups, or it would not show the limit; five make 50 points, ten each.
    pass(40);
    EXPECT_EQ(store().packagingYangDidapat, 5);
    EXPECT_EQ(store().jumlahPoint, 50);
}

TEST_F(RaceRulesTest, EachPowerUpWorksForItsDurationAndThenCoolsDown) {
    for (int number = 0; number < std::ssize(listDeskripsiPowerUp()); ++number) {
        const statPU& powerUp = listDeskripsiPowerUp()[number];
        SCOPED_TRACE(powerUp.nama);
        startAlone();
        // Any one of the three effects counts, as each power-up has its own.
        const auto working = [] {
            return player().powerUps.isImune() || player().powerUpBooster || player().handling > 1;
        };
        usePowerUp(number);
        pass(0.6f);
        if (powerUp.fungsi == "SPEED") EXPECT_GT(player().speed(), player().MaxSpeed) << "with no pedal down";
        hitObstacle();
        // Only a car that is immune keeps its full top speed through the obstacle.
        EXPECT_EQ(player().MaxSpeed == player().maxSpeedDef, powerUp.fungsi == "IMUNE");
        EXPECT_TRUE(working());

        // 0.6 and the 1.1 of hitObstacle have gone by, so this ends about 0.2 seconds after the
        // power-up's duration. Using it again at once must do nothing, because it is still cooling
        // down.
        pass(float(powerUp.durasi) - 1.5f);
        usePowerUp(number);
        EXPECT_FALSE(working() || display->powerUp.ready);
        pass(50);
        EXPECT_TRUE(display->powerUp.ready);
    }
}

TEST_F(RaceRulesTest, TheAssistantDrivesAndHandsTheCarBack) {
    start();
    const float from = player().carPathFollow.totalDistance();
    race().AssistanceAI();
    pass(20);
    // More than 45 units in 20 seconds is an average above 2.25 a second, and it must be done
    // without a hit.
    EXPECT_GT(player().carPathFollow.totalDistance() - from, 45);
    EXPECT_EQ(player().zones.hits(), 0);
    pass(15);
    race().AssistanceAI();
    EXPECT_FALSE(player().b_AutoAcceleration || display->assistant.ready);
    EXPECT_FALSE(player().throttle.b_CarAccelerate) << "it has let go of the pedal";
}

TEST_F(RaceRulesTest, CarsThatRespawnToOneCheckpointTakeTurnsAlsoAcrossAPause) {
    start();
    CarController& rival = *race().list_Cars[1];
    // The player asks first and is put down first. It then stands on the checkpoint, so the rival
    // hangs in the air, through the pause and after it, until drive(3) takes the player away.
    race().ControlbtnPress("Respawn");
    frames(3);
    rival.respawn.RespawnTheCar();
    pass(2.5f);
    EXPECT_FALSE(player().respawn.lifted());
    EXPECT_TRUE(rival.respawn.lifted());
    pause().PauseGame();
    pass(1);
    pause().PauseGame();
    pass(5);
    EXPECT_TRUE(rival.respawn.lifted()) << "the player stands on its spot";
    drive(3);
    EXPECT_GT(rival.speed(), 1);
    EXPECT_GT(player().speed(), 1);
}

TEST_F(RaceRulesTest, OnATrackWithoutCheckpointsARespawnLeavesTheCarWhereItIs) {
    start();
    // The bake refuses such a track; here its checkpoints go for the length of the test.
    auto& checkpoints = const_cast<TrackData&>(player().carPathFollow.track().data()).checkpoints;
    // The track's data is const to everyone else, so the checkpoints are put back before the check
    // and the result is kept in a local until then.
    const std::vector<TrackPose> kept = std::exchange(checkpoints, {});
    player().Btn_Respawn();
    pass(0.5f);
    const bool lifted = player().respawn.respawning() || player().respawn.lifted();
    checkpoints = kept;
    EXPECT_FALSE(lifted);
}

TEST_F(RaceRulesTest, ALaneZoneLetsThroughWhatIsOnTheCarsLayerButNoCar) {
    start();
    const Node& lane = *scene().find("TriggerAI");
    Node& crate = scene().addChild("crate", lane.position() + Vec3(0, 0.3f, 0));
    crate.layer = layer::car;
    // Nothing is expected explicitly: the test passes if these frames run through.
    crate.add<RigidBody>(BoxShape{Vec3(0.1f)});
    // Taken for a car, it would have the zone read the driver of a car that is not there.
    frames(5);
}

TEST_F(RaceRulesTest, ARespawnInALoopGivesTheWorldsGravityBack) {
    startAlone(3);
    // Waits until the car hangs upside down under a loop's gravity, the moment when a respawn has
    // most to undo.
    driveUntil([] { return player().gravityBody.loop() && player().node().up().y < 0; });
    player().Btn_Respawn();
    pass(4);
    EXPECT_FALSE(player().gravityBody.loop());
    EXPECT_TRUE(player().onGround());
}

TEST_F(RaceRulesTest, EachKindOfGravityPullsItsOwnWay) {
    for (const gType type : {gType::Standart, gType::Faux, gType::FauxWithRotation}) {
        startAlone(3);
        cupgManager& source = *world().find<cupgManager>();
        source.gravityType = type;
        source.gravity = 0.5f;
        player().node().setPosition(source.gDir() + axis::up * 0.5f);
        player().gravityBody.enter(source);
        frames(6);
        // Standart pulls along gDir() and the other two straight down. The car starts from rest,
        // so after six frames its velocity shows the pull; 0.95 allows about 18 degrees of error.
        // Only FauxWithRotation also rolls the car until its right side points up.
        const Vec3 way = type == gType::Standart ? glm::normalize(source.gDir()) : -axis::up;
        EXPECT_GT(glm::dot(glm::normalize(player().body.velocity()), way), 0.95f);
        EXPECT_EQ(player().node().right().y > 0.95f, type == gType::FauxWithRotation);
    }
}

TEST_F(RaceRulesTest, AnAttractorPullsACarOutsideAnyLoop) {
    startAlone();
    const Vec3 point = player().node().toWorld({0, 0, 3});
    scene().make<cupgAttractor>("Attractor").point = point;
    pass(0.5f);
    // The point is 3 ahead and no pedal is down, so having come 0.3 nearer is the attractor's
    // doing.
    EXPECT_LT(glm::distance(player().node().position(), point), 2.7f);
}

TEST_F(RaceRulesTest, TheCameraStaysOnTheRoadWhenTheCarIsReversedIntoARail) {
    startAlone();
    player().node().localRotation *= turnAbout(axis::up, 80);
    player().Btn_BreakActivate();
    pass(2);
    const Vec3 car = player().node().position(), toEye = Camera::main()->node().position() - car;
    // The ray runs level from the car to the spot below the camera and looks for rails only; a hit
    // would mean that the camera is behind one.
    EXPECT_FALSE(
        physics().raycast({car, toEye * Vec3(1, 0, 1)}, std::hypot(toEye.x, toEye.z), Layers::of(layer::rail)));
    EXPECT_TRUE(Camera::main()->area().contains(Camera::main()->toScreen(car)));
}

TEST_F(RaceRulesTest, ACarOnItsRoofIsPutBackAndOneFacingBackwardIsWarned) {
    startAlone();
    player().node().localRotation *= turnAbout(axis::up, 170);
    frames(2);
    EXPECT_TRUE(display->wrongWay);
    // The car is now on its roof as well as facing backward, and six seconds must put both right
    // without any key.
    player().node().localRotation *= turnAbout(axis::forward, 180);
    pass(6);
    EXPECT_TRUE(player().onGround());
    EXPECT_FALSE(display->wrongWay);
}

TEST_F(RaceRulesTest, ACarDrivenSquarelyIntoARailComesFreeTheRightWayRound) {
    // 90 degrees is square to the road and the others lie 20 to either side of it. Only the pedal
    // is held, so the car must come free without steering.
    for (const float angle : {70.f, 90.f, 110.f, -90.f, -110.f}) {
        startAlone();
        player().node().localRotation *= turnAbout(axis::up, angle);
        race().ControlbtnPress("Acc");
        pass(5);
        EXPECT_GT(player().carPathFollow.progressDistance, 3) << angle;
    }
}

TEST_F(RaceRulesTest, ReversingOverTheLineCountsNoLapTwice) {
    startAlone();
    driveUntil([&] { return display->lap == "2/3"; });
    race().ControlbtnPress("Break");
    // The lap has only just changed, so this takes the car back over the line, and drive(3)
    // crosses it forward once more. The counts must stay as after the first crossing.
    pass(1.5f);
    race().ControlbtnRelease("Break");
    drive(3);
    EXPECT_EQ(display->questions, 1);
    EXPECT_EQ(store().totalLaps, 2);
}

TEST_F(RaceRulesTest, ASecondPlayerHasKeysOfTheirOwnAndTheResultWaitsForBoth) {
    start(0, 2);
    CarController& second = *race().list_Cars[1];
    input().feed(event::KeyChange{Key::E, true});
    pass(0.5f);
    EXPECT_GT(second.speed(), 2);
    EXPECT_LT(player().speed(), 0.1f);
    // With the key released the second player never finishes, so no result may show even five
    // seconds after the first one's finish.
    input().feed(event::KeyChange{Key::E, false});
    driveUntil([] { return player().raceIsFinished; });
    pass(5);
    EXPECT_TRUE(player().raceIsFinished);
    EXPECT_EQ(display->results, 0);
}

TEST_F(RaceRulesTest, GripNeverReversesASlideWithinOneStep) {
    startAlone();
    pass(1);
    meet(Zone::Kind::Slow);
    player().body.setVelocity(player().node().right() * 0.4f);
    for (int i = 0; i < 10; ++i) {
        frames(1);
        // Grip may bring the sideways speed of 0.4 down to zero but not push it over to the other
        // side; the small margin is for what the physics leaves over.
        EXPECT_GT(player().body.localVelocity().x, -0.02f);
    }
}

TEST_F(RaceRulesTest, ABurstObstacleIsWholeAgainAfterTenSeconds) {
    start();
    Explode& obstacle = *world().find<Explode>();
    const Node& part = obstacle.node().findBelow<RigidBody>()->node();
    const Vec3 place = part.position();
    obstacle.Exploding();
    // 9.9 seconds is just before the obstacle is restored and 10.1 just after. The part must then
    // be exactly in its old place, not merely near it.
    pass(9.9f);
    EXPECT_GT(glm::distance(part.position(), place), 0.05f);
    pass(0.2f);
    EXPECT_EQ(part.position(), place);
}

TEST(RaceClockTest, ShowsMinutesOnlyOnceThereAreAny) {
    EXPECT_EQ(LapCounter::clockText(7.25f), "07:250");
    // The thousandths are cut off and not rounded, as rounding would show 60 seconds without a
    // minute.
    EXPECT_EQ(LapCounter::clockText(59.9995f), "59:999");
    EXPECT_EQ(LapCounter::clockText(60), "1:00:000");
    EXPECT_EQ(LapCounter::clockText(600), "10:00:000");
}

TEST(PlacementTest, ObstaclesLeaveALaneFreeAndPickupsKeepApart) {
    std::vector<LaneHolder> holders;
    // 2000 rows one unit apart, each with three lanes at x = 0, 1 and 2. Pickups must lie more
    // than 1 apart in z, so two rows next to each other never both hold one.
    for (float z = 0; z < 2000; ++z) holders.push_back({{{{0, 0, z}}, {{1, 0, z}}, {{2, 0, z}}}});
    Random random(1);
    const auto obstacles = drawObstaclePlaces(holders, random), pickups = drawSpacedPlaces(holders, 0.4f, random);
    EXPECT_NEAR(obstacles.size(), 1000, 80);
    for (std::size_t i = 1; i < obstacles.size(); ++i) EXPECT_NE(obstacles[i].position, obstacles[i - 1].position);
    for (std::size_t i = 1; i < pickups.size(); ++i) EXPECT_GT(pickups[i].position.z - pickups[i - 1].position.z, 1);
}

}  // namespace
}  // namespace rz::racing
