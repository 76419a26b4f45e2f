#include "racing/car/CarPowerUps.h"
#include "racing/driver/CarPathFollow.h"
#include "racing_ui/TrackSceneTest.h"
#include "racing_ui/UIScript.h"

namespace rz::racing {
namespace {

class PowerUpTest : public TrackSceneTest {
protected:
    void raceWith(std::string_view fungsi) {
        play("scene dinoTrack0");  // for its content
        const auto& table = listDeskripsiPowerUp();
        SavedScripts::PUSelected = int(std::ranges::find(table, fungsi, &statPU::fungsi) - table.begin());
        SavedScripts::PUActivated = true;
        enterRace();
    }
    /// How far the car turns while a steering key is held for a moment.
    float turnMade() {
        const Vec3 before = car().node().forward();
        play("key-down UpArrow\nkey LeftArrow 0.5\nkey-up UpArrow");
        return angleBetween(before, car().node().forward());
    }
};

TEST_F(PowerUpTest, TheShieldComesUpAndCanBeUsedAgainAfterItsCooldown) {
    raceWith("IMUNE");
    play("tap PUBtn");
    EXPECT_TRUE(car().powerUps.isImune());
    EXPECT_TRUE(world().find("Shield"));
    play("wait 6\ntap-if PUBtn");
    EXPECT_FALSE(world().find("Shield"));
    play("wait 22\ntap PUBtn");
    EXPECT_TRUE(car().powerUps.isImune());
}

TEST_F(PowerUpTest, SpeedDrivesTheCarBeyondItsTopSpeedWithNoPedalDown) {
    raceWith("SPEED");
    play("wait 1.5\ntap PUBtn\nwait 0.6");
    EXPECT_GT(car().speed(), car().MaxSpeed * 1.2f);
}

TEST_F(PowerUpTest, HandlingTurnsTheCarTighter) {
    raceWith("HANDLING");
    play("wait 2");
    const float plain = turnMade();
    raceWith("HANDLING");
    play("wait 2\ntap PUBtn");
    EXPECT_GT(turnMade(), plain * 1.2f);
}

TEST_F(PowerUpTest, TheAssistantTakesTheWheel) {
    UIScript::jumlahPapa = 1;
    enterRace();
    play("tap AsistemDriverBtn\nwait 10");
    EXPECT_GT(car().carPathFollow.progressDistance, 20);
}

}  // namespace
}  // namespace rz::racing
