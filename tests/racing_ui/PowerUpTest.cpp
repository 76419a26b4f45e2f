/*
 * Races with one power-up chosen at a time and measures its effect on the car: shield, speed or
 * sharper steering. The choice lives in the statics of SavedScripts and has to be made before the
 * race is entered, which the fixture's raceWith takes care of. Turning is judged against a
 * measurement from a race without a power-up.
 */
#include "racing/car/CarPowerUps.h"
#include "racing/driver/CarPathFollow.h"
#include "racing_ui/TrackSceneTest.h"
#include "racing_ui/UIScript.h"

namespace rz::racing {
namespace {

class PowerUpTest : public TrackSceneTest {
protected:
    void raceWith(int number) {
        SavedScripts::PUSelected = number;
        SavedScripts::PUActivated = true;
        enterRace();
    }
    // Turns a fungsi into its position in the table, so the name must occur there; otherwise the
    // number would be one past the last entry. Where several share a fungsi, the first is taken.
    void raceWith(std::string_view fungsi) {
        play("scene dinoTrack0");  // for its content
        const auto& table = listDeskripsiPowerUp();
        raceWith(int(std::ranges::find(table, fungsi, &statPU::fungsi) - table.begin()));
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
    // The shield has run out by now but the button is still cooling down, so this tap must not
    // raise it again. After 22 s more the button works.
    play("wait 6\ntap-if PUBtn");
    EXPECT_FALSE(world().find("Shield"));
    play("wait 22\ntap PUBtn");
    EXPECT_TRUE(car().powerUps.isImune());
}

TEST_F(PowerUpTest, EachOfTheFourteenDoesWhatItSaysFromItsButtonUntilItsTimeIsUp) {
    enterRace();
    play("wait 2");
    // Measured two seconds into the race, the same moment at which the steering power-ups are
    // tried below, so that both turns start from a similar speed.
    const float plainTurn = turnMade();
    // Held by value, because every round enters a new race while powerUp still refers to an entry.
    const auto table = listDeskripsiPowerUp();
    ASSERT_EQ(table.size(), 14);
    for (int number = 0; number < std::ssize(table); ++number) {
        const statPU& powerUp = table[number];
        SCOPED_TRACE(powerUp.nama);
        raceWith(number);
        if (powerUp.fungsi == "IMUNE") {
            play("tap PUBtn\nwait 0.5");
            EXPECT_TRUE(car().powerUps.isImune());
            EXPECT_TRUE(world().find("Shield"));
        } else if (powerUp.fungsi == "SPEED") {
            play("wait 1.5\ntap PUBtn\nwait 0.6");
            EXPECT_GT(car().speed(), car().MaxSpeed * 1.2f) << "with no pedal down";
            EXPECT_TRUE(world().find("effectBooster"));
        } else {
            play("wait 2\ntap PUBtn");
            EXPECT_GT(turnMade(), plainTurn * 1.2f);
        }
        play(fmt::format("wait {}", powerUp.durasi + 1));
        // All three effects are checked whichever kind was used, one second after its time ran
        // out. Handling counts as back to normal at 1.
        EXPECT_FALSE(car().powerUps.isImune() || car().powerUpBooster || car().handling > 1);
    }
}

TEST_F(PowerUpTest, TheAssistantTakesTheWheel) {
    UIScript::jumlahPapa = 1;
    enterRace();
    play("tap AsistemDriverBtn\nwait 10");
    // No key is held, so any progress along the track is the assistant's doing.
    EXPECT_GT(car().carPathFollow.progressDistance, 20);
}

}  // namespace
}  // namespace rz::racing
