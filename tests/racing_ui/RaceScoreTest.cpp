/*
 * Calls the scoring, the rating question and the time format directly, without playing a scene. A
 * race is scored from the era, the place and the points gathered on the way, and the result goes
 * both into the returned score and into the store. The tests therefore check the two together.
 */
#include "engine/storage/Prefs.h"
#include "racing_ui/result/RaceScore.h"
#include "racing_ui/result/RatingBanner.h"
#include "support/StoreTest.h"

namespace rz::racing {

class RaceScoreTest : public StoreTest {
protected:
    RaceScoreTest() { assets().mount(Folders::baked() / "racing.pack"); }
};

TEST_F(RaceScoreTest, PlacesGivePointsStarsAndTheNextTrack) {
    // A mark is the best place so far from 1 to 3, with 0 for none: 3 improves to 2, while 1 stays
    // 1 after a second place. The experience fits 275, 175, 125 or 75 by place plus three times
    // the points gathered, as in 275 + 3 * 40 = 395. A new track opens when the last open one ends
    // in the first three, up to track 4.
    const struct {
        const char* era;
        int track, place, raced, markBefore, openBefore;
        int points, experience, mark, open, nextTrack;
    } cases[] = {
        {"DinoEra", 0, 1, 40, 0, 0, 940, 395, 1, 1, 1},  {"NowEra", 2, 1, 0, 3, 4, 900, 275, 1, 4, 3},
        {"NowEra", 1, 2, 0, 1, 1, 460, 175, 1, 2, 2},    {"DinoEra", 1, 2, 0, 3, 2, 800, 175, 2, 2, 2},
        {"FutureEra", 0, 3, 0, 2, 0, 500, 125, 2, 1, 1}, {"FutureEra", 3, 4, 10, 0, 3, 760, 105, 0, 3, 3},
        {"DinoEra", 4, 1, 0, 0, 4, 2100, 275, 1, 4, 5},
    };
    enter<SavedScripts>("Track");
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}{} in place {}", c.era, c.track, c.place));
        const Era& era = *findEra(c.era);
        // Scoring moves trackLevel on and sets isQualified, so both are put back for every row.
        SavedScripts::trackLevel = c.track;
        SavedScripts::isQualified = false;
        store().jumlahPoint = c.raced;
        (store().*era.starMarks)[c.track] = c.markBefore;
        store().*era.openTrack = c.openBefore;

        const RaceScore score = scoreRace(&era, c.place, 80);
        EXPECT_EQ(score.points, c.points);
        EXPECT_EQ(score.experience, c.experience);
        EXPECT_EQ((store().*era.starMarks)[c.track], c.mark);
        EXPECT_EQ(store().*era.openTrack, c.open);
        EXPECT_EQ(SavedScripts::trackLevel, c.nextTrack);
        EXPECT_EQ(SavedScripts::isQualified, c.place <= 3);
    }
}

TEST_F(RaceScoreTest, TheSixthFutureTrackScoresWithoutAStar) {
    // Tracks are counted from 0, so level 5 is the sixth. It scores with a factor of 6, but adds
    // no star and opens nothing beyond 4.
    enter<SavedScripts>("Track").unlockTrackFutureEra = 4;
    SavedScripts::trackLevel = 5;
    EXPECT_EQ(scoreRace(findEra("FutureEra"), 1, 80).points, 6 * 400 + 600);
    EXPECT_EQ(findEra("FutureEra")->allStars(), 0);
    EXPECT_EQ(store().unlockTrackFutureEra, 4);
}

TEST_F(RaceScoreTest, AsksForARatingAtEveryFifthResultUntilRated) {
    std::string asked;
    for (int result = 0; result < 15; ++result) {
        // The flag is off for the first ten results and on for the last five. The 5th and 10th
        // therefore ask, and the 15th, which would be next, does not.
        prefs().setInt("isRating", result >= 10);
        asked += ratingIsDue() ? 'x' : '.';
    }
    EXPECT_EQ(asked, "....x....x.....");
}

TEST(RaceTime, ShowsMillisecondsOnlyBelowAMinute) {
    // 59.9999 rounds up to a full minute and so has to appear as 1:00, not as 60 seconds with
    // milliseconds. From a minute on the fraction is dropped, as 75.5 shows.
    for (const auto& [seconds, text] : std::map<float, std::string>{
             {7.05f, "07:050"}, {45.25f, "45:250"}, {59.9999f, "1:00"}, {75.5f, "1:15"}, {600, "10:00"}})
        EXPECT_EQ(F_Timer(seconds), text);
}

}  // namespace rz::racing
