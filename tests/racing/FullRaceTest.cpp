/*
 * Plays whole races frame by frame with a KeyDriver at the player's controls and judges what
 * happened. raceOn is the core: it seeds the generator, starts the track, runs frames until all
 * cars have finished or the time is up, and returns an Outcome. The tests differ in the track,
 * seed, car and reaction time they hand to it, and in the limits they set on the Outcome. Two
 * disabled tests average many such races and print a table row. Others drive the frames
 * themselves, to try a car that is never steered and one that is steered at random.
 */
#include <fmt/ranges.h>

#include "racing/RaceTest.h"
#include "racing/car/CarRespawn.h"
#include "racing/car/CarZones.h"
#include "racing/race/PowerUpStat.h"

namespace rz::racing {
namespace {

// In seconds of the race clock. A car that is stuck for good ends the race here, so the test fails
// on allFinished and does not run on.
constexpr float longestRace = 300;

// Hits and place are the player's, while respawns, longestStall and lowest take in all cars. A lap
// time is the average over a race. firstLead stays -1 when the player never led, and closeShare
// runs from 0 to 1.
struct Outcome {
    bool allFinished = false;
    int place = 0, respawns = 0, hits = 0;
    float lapSeconds = 0, bestRivalLap = 0, worstRivalLap = 0, longestStall = 0, lowest = 0;
    /// Of the player's race, from the start signal to its finish.
    float raceSeconds = 0, secondsInLead = 0, firstLead = -1, closeShare = 0;
    int placeChanges = 0;
};

/// How far each car had come at each frame of the race, to tell how many seconds one trails another.
class Gaps {
public:
    // Each row keeps the farthest point so far, so distances of 10, 12 and 11 are stored as 10, 12
    // and 12. A car that rolls back would otherwise leave the row unsorted, and the binary search
    // in seconds() needs it sorted.
    void add(float time, const std::vector<float>& distances) {
        times_.push_back(time);
        for (std::size_t slot = 0; slot < distances.size(); ++slot) {
            if (slot == farthest_.size()) farthest_.emplace_back();
            farthest_[slot].push_back(std::max(distances[slot], farthest_[slot].empty() ? 0 : farthest_[slot].back()));
        }
    }
    /// Now, between the car in `slot` and the player's, whichever is ahead.
    float seconds(std::size_t slot) const {
        // The gap is the time since the leader passed the point where the other car is now. If the
        // leader was at 0, 5 and 10 at seconds 0, 1 and 2 and the other is now at 5, the gap is 2
        // - 1 = 1 second. The smaller distance is never beyond the leader's last, so the search
        // finds an entry as long as add() has run.
        const float mine = farthest_[0].back(), theirs = farthest_[slot].back();
        const auto& leader = farthest_[mine < theirs ? slot : 0];
        const auto reached = std::ranges::lower_bound(leader, std::min(mine, theirs));
        return times_.back() - times_[std::size_t(reached - leader.begin())];
    }

private:
    std::vector<float> times_;
    std::vector<std::vector<float>> farthest_;
};

class FullRaceTest : public RaceTest {
protected:
    /// A player who has strayed into the pit lane gives the puzzle up.
    void raceFrame() {
        // The flag is lowered as it is read, so one opening of the pit stop is answered once.
        frames(1);
        if (std::exchange(display->pitStop, false)) race().ExitPitStop(false);
    }

    /// The player looks at the road every `reactionFrames` frames.
    Outcome raceOn(int track, int seed, int reactionFrames = 1) {
        // Seeding comes before start, so that whatever start draws follows from the seed too.
        rng() = Random(seed);
        start(track);
        Outcome outcome;
        std::array<float, Game_Manager::howManyCarsInRace> farthest{}, since{};
        // Adding the bool counts only the changes to lifted, so a respawn does not count again
        // when the car is let down.
        for (const auto& car : race().list_Cars)
            car->respawn.liftChanged.connect(*car, [&](bool lifted) { outcome.respawns += lifted; });

        playtest::KeyDriver driver;
        Gaps gaps;
        std::vector<float> distances(race().list_Cars.size());
        std::string shownPlace = display->place;
        int closeFrames = 0, raceFrames = 0;
        for (int frame = 0; !outcome.allFinished && laps().Timer < longestRace; ++frame) {
            if (frame % reactionFrames == 0) driver.drive();
            raceFrame();
            // The player's own figures stop at the finish, while the loop runs on for the rivals.
            if (!player().raceIsFinished) {
                for (const auto& car : race().list_Cars)
                    distances[std::size_t(car->playerNumber - 1)] = car->carPathFollow.totalDistance();
                gaps.add(laps().Timer, distances);
                ++raceFrames;
                bool close = false;
                // Slot 0 is left out because it would compare the player with itself. One rival
                // within two seconds, ahead or behind, makes the frame a close one.
                for (std::size_t slot = 1; slot < distances.size(); ++slot) close |= gaps.seconds(slot) <= 2;
                closeFrames += close;
                if (laps().carPosition[0] == 1) {
                    outcome.secondsInLead += 1.f / framesPerSecond;
                    if (outcome.firstLead < 0) outcome.firstLead = laps().Timer;
                }
                if (display->place != shownPlace && !shownPlace.empty()) ++outcome.placeChanges;
                shownPlace = display->place;
            }
            for (const auto& car : race().list_Cars) {
                const int slot = car->playerNumber - 1;
                // A car must gain more than half a unit on its mark to count as moving, so one
                // that shakes on the spot still stalls: from a mark of 10, 10.4 changes nothing
                // and 10.6 sets a new mark. A finished car renews its time every frame and so
                // never stalls.
                if (car->raceIsFinished || car->carPathFollow.totalDistance() > farthest[slot] + 0.5f) {
                    farthest[slot] = car->carPathFollow.totalDistance();
                    since[slot] = laps().Timer;
                }
                outcome.longestStall = std::max(outcome.longestStall, laps().Timer - since[slot]);
                outcome.lowest = std::min(outcome.lowest, car->node().position().y);
            }
            outcome.allFinished = std::ranges::count(laps().raceFinished, false) == 0;
        }
        // Entry 0 is the player's, so the search for the best and worst rival starts at 1.
        const auto [best, worst] = std::minmax_element(laps().carTime.begin() + 1, laps().carTime.end());
        const auto perLap = [](float time) { return time / float(laps().lapNumber); };
        outcome.place = laps().carPosition[0];
        outcome.hits = player().zones.hits();
        outcome.raceSeconds = laps().carTime[0];
        outcome.lapSeconds = perLap(laps().carTime[0]);
        outcome.bestRivalLap = perLap(*best);
        outcome.worstRivalLap = perLap(*worst);
        outcome.closeShare = float(closeFrames) / float(std::max(raceFrames, 1));
        return outcome;
    }

    // lowest starts at 0 and only falls, so it tells how far below height 0 any car has been.
    static void expectSound(const Outcome& outcome) {
        EXPECT_TRUE(outcome.allFinished);
        EXPECT_LT(outcome.longestStall, 10);
        EXPECT_GT(outcome.lowest, -0.5f) << "a car has left the world";
    }
};

class EveryTrackTest : public FullRaceTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Tracks, EveryTrackTest, testing::Range(0, 15));

TEST_P(EveryTrackTest, AllFourCarsFinish) {
    const Outcome outcome = raceOn(GetParam(), 1);
    expectSound(outcome);
    EXPECT_GT(outcome.lapSeconds, 25);
    EXPECT_LT(outcome.lapSeconds, 50);
    EXPECT_EQ(display->questions, 2);
    EXPECT_EQ(store().totalLaps, 3);
    // The result follows four seconds after the finish, so 4.1 is just enough even when the last
    // car has only now come in.
    pass(4.1f);
    EXPECT_EQ(display->results, 1);
}

/// For whoever tunes the cars or lays out a track; docs/racing.md says how to run it.
TEST_P(EveryTrackTest, DISABLED_Sweep) {
    constexpr int seeds = 20;
    std::vector<Outcome> outcomes;
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(seed);
        expectSound(outcomes.emplace_back(raceOn(GetParam(), seed)));
    }
    // Taking a pointer to a member lets one lambda average bool, int and float fields. A bool
    // gives a share: 19 finished races of 20 make 0.95, printed as 95 %.
    const auto mean = [&](auto Outcome::*field) {
        float sum = 0;
        for (const Outcome& outcome : outcomes) sum += float(outcome.*field);
        return sum / float(seeds);
    };
    fmt::print(
        "| {} | finished {:.0f} % | respawns {:.2f} | longest stall {:.1f} s | place {:.1f} | hits {:.1f} | "
        "lap {:.1f} s | rivals {:.1f} to {:.1f} s |\n",
        allTracks()[GetParam()].key, 100 * mean(&Outcome::allFinished), mean(&Outcome::respawns),
        std::ranges::max(outcomes, {}, &Outcome::longestStall).longestStall, mean(&Outcome::place),
        mean(&Outcome::hits), mean(&Outcome::lapSeconds), mean(&Outcome::bestRivalLap), mean(&Outcome::worstRivalLap));
    EXPECT_LT(mean(&Outcome::respawns), 1);
}

/// Whether the races are races, for whoever tunes the rivals; docs/racing.md says how to run it. Each seed gives the
/// player the next starter car.
class CloseRacesTest : public FullRaceTest, public testing::WithParamInterface<int> {};
// The end of the range is left out, so this runs stages 0 to 15, where 15 is the final.
INSTANTIATE_TEST_SUITE_P(TracksAndFinal, CloseRacesTest, testing::Range(0, 16));

TEST_P(CloseRacesTest, DISABLED_Benchmark) {
    // Eighteen seeds give each of the nine starter cars two races: seeds 1 and 10 both take car 0.
    // The choice must be stored before raceOn, because the start of the race reads it.
    constexpr int seeds = 18, starterCars = 9;
    for (const auto& [driver, reactionFrames] : {std::pair("drive", 1), std::pair("slow hands", framesPerSecond / 3)}) {
        std::vector<Outcome> outcomes;
        std::array<int, Game_Manager::howManyCarsInRace> places{};
        std::vector<float> firstLeads;
        for (int seed = 1; seed <= seeds; ++seed) {
            prefs().setInt("Player_0_CarLastSelection", (seed - 1) % starterCars);
            const Outcome& outcome = outcomes.emplace_back(raceOn(GetParam(), seed, reactionFrames));
            ++places.at(std::size_t(outcome.place - 1));
            // Races without a lead are left out, so the median printed below covers only those in
            // which the player led. With six entries it is the one at index 3, the later of the
            // middle two.
            if (outcome.firstLead >= 0) firstLeads.push_back(outcome.firstLead);
        }
        const auto mean = [&](auto Outcome::*field) {
            float sum = 0;
            for (const Outcome& outcome : outcomes) sum += float(outcome.*field);
            return sum / float(seeds);
        };
        std::ranges::sort(firstLeads);
        fmt::print("| {} | {} | {} | {:.0f} | {} | {:.1f} | {:.0f} % | {:.0f} |\n", raceName(GetParam()), driver,
                   fmt::join(places, " "), mean(&Outcome::secondsInLead),
                   firstLeads.empty() ? "-" : fmt::format("{:.0f}", firstLeads[firstLeads.size() / 2]),
                   mean(&Outcome::placeChanges), 100 * mean(&Outcome::closeShare), mean(&Outcome::raceSeconds));
    }
}

TEST_P(EveryTrackTest, TheRailsLeadACarRoundThatIsNeverSteered) {
    start(GetParam());
    input().feed(event::KeyChange{Key::UpArrow, true});
    while (display->lap != "2/3" && laps().Timer < 120) raceFrame();
    EXPECT_EQ(display->lap, "2/3") << "stuck at " << player().carPathFollow.progressDistance;
}

TEST_P(EveryTrackTest, TheFastestCarInTheWildestHandsStaysInTheWorldAndCanGoOn) {
    start(GetParam());
    player().MaxSpeed = player().maxSpeedDef = 6;
    SavedScripts::PUSelected = int(listDeskripsiPowerUp().size()) - 1;
    Random whim(GetParam());
    playtest::KeyDriver driver;
    for (int frame = 0; frame < 60 * framesPerSecond; ++frame) {
        // Stretches of 100 frames alternate: frames 0 to 99 are driven properly, and in 100 to 199
        // new random keys are held at 100, 125, 150 and 175.
        const bool wild = frame / 100 % 2;
        if (!wild) driver.drive();
        if (wild && frame % 25 == 0) driver.hold({whim.chance(0.8f), true, whim.chance(0.4f), whim.chance(0.6f)});
        race().PowerUp();
        raceFrame();
        ASSERT_GT(player().node().position().y, -2);
    }
    // After a minute of this the driver takes over for good, and the car must still be fit to
    // finish.
    for (; !player().raceIsFinished && laps().Timer < longestRace; raceFrame()) driver.drive();
    EXPECT_TRUE(player().raceIsFinished);
}

TEST_F(FullRaceTest, ASlowHandedChildReachesTheFirstThreeOnTheFirstTrackInAnyStarterCar) {
    for (int car = 0; car < 9; ++car) {
        prefs().setInt("Player_0_CarLastSelection", car);
        const Outcome outcome = raceOn(0, car, framesPerSecond / 3);
        EXPECT_LE(outcome.place, 3) << allCars()[car].name << " after " << outcome.hits << " hits";
    }
}

}  // namespace
}  // namespace rz::racing
