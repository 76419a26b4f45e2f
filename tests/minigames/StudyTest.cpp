/*
 * Plays the card game by looking up the pictures in the controller and tapping the cards that
 * carry them. `cardsWith` turns a picture into card numbers, `hiddenPair` takes one still to be
 * found, and `match` and `miss` hand two cards to `guess`, which returns when the game has dealt
 * with them. The numbers are looked up anew for each guess, because boards change and the sorcerer
 * moves cards.
 */
#include "minigames/PetGameTest.h"
#include "minigames/study/StudyGameController.h"

namespace rz::study {
namespace {

using minigames::MinigameArea;

class StudyTest : public minigames::PetGameTest<StudyGameController> {
protected:
    static std::vector<int> cardsWith(const std::string& picture) {
        std::vector<int> numbers;
        for (int i = 0; i < game().StateGame; ++i)
            if (game().gamePuzzles[i] == picture) numbers.push_back(i);
        return numbers;
    }
    // `which` counts the pictures not yet found; asking for more than are left throws.
    static std::vector<int> hiddenPair(int which = 0) { return cardsWith(game().ListCleanPuzzle.at(which)); }

    void guess(int first, int second) {
        for (const int number : {first, second}) player().tap(game().card(number).screenRect().center());
        // A guess can end in three ways: cards may be picked again, a shuffle has begun, or the
        // game is over.
        player().waitUntil([] { return game().takesPicks() || game().Shuffling || !game().GameStart; }, 3);
        player().wait(0.1);
    }
    void match() { guess(hiddenPair()[0], hiddenPair()[1]); }
    // Needs two pictures still hidden, so it can't be used on a board's last pair.
    void miss() { guess(hiddenPair(0)[0], hiddenPair(1)[0]); }

    void startLongGame() {
        play("scene PrincessMiniGameStudy");
        skipTutorial();
        // Set after the tutorial, so that the clock doesn't end a test of many boards.
        game().inGameTimer = 1000;
    }
};

TEST_F(StudyTest, AGameFromTheHallEndsInTheRecordAndOnTheServer) {
    enterFromHall(3, "PintuBelajar", "PrincessMiniGameStudy");
    pet().petHappiness = 40;
    skipTutorial();
    for (int i = 0; i < 3; ++i) miss();
    match();
    // A match is worth 20, less one for each of the three misses before it.
    EXPECT_EQ(game().PlayerScore, 17);
    // The first of these clears the four-card board at 20 points; the other three clear the six
    // cards.
    for (int i = 0; i < 4; ++i) match();
    constexpr int score = 17 + 20 + 20 + 20 + 40;  // the second board has the special card
    EXPECT_EQ(game().PlayerScore, score);

    // This match is scored only after the clock has run out.
    player().waitUntil([] { return game().inGameTimer == 1; }, 60);
    match();
    play("until \"Happiness +10\"\nuntil \"Score berhasil disimpan!\"\nwait 1");
    EXPECT_EQ(pet().petHappiness, 50);
    // The late match adds nothing: 117 is what arrives.
    EXPECT_EQ(serverScore(MinigameArea::Study), score);
    returnToHall();
    // Half of 117, rounded down.
    expectOneGameRecorded(MinigameArea::Study, score, 58);
}

TEST_F(StudyTest, BoardsGrowToEighteenAndAShuffleKeepsThePairsAndTheClock) {
    startLongGame();
    std::vector<int> boards;
    int shuffles = 0;
    while (boards.size() < 9) {
        // Read before the match, because clearing the board brings the next size.
        const int board = game().StateGame;
        match();
        if (game().correctAnswer.empty()) boards.push_back(board);
        if (!game().Shuffling) continue;

        ++shuffles;
        EXPECT_GE(board, 8);
        const int secondsLeft = game().inGameTimer;
        // The fairy is tapped during the shuffle and must not be paid: the quota still shows 2.
        play("expect \"Penyihir mengacak kartu!\"\ntap FairyButton\nuntil-no mengacak 7\nexpect x2");
        EXPECT_EQ(game().inGameTimer, secondsLeft);
        for (int i = 0; i < board; ++i)
            EXPECT_EQ(game().card(i).touchable, std::ranges::count(game().ListCleanPuzzle, game().gamePuzzles[i]) > 0);
    }
    // Two cards more each time, until 18 is repeated.
    EXPECT_EQ(boards, (std::vector{4, 6, 8, 10, 12, 14, 16, 18, 18}));
    EXPECT_GT(shuffles, 0);
}

TEST_F(StudyTest, AHintMarksOnePairAndIsPaidForOnce) {
    startLongGame();
    // The second tap falls on an open hint, so the quota drops from 2 to 1 and no further.
    play("tap FairyButton\nwait 0.3\ntap FairyButton\nwait 0.3\nexpect x1");
    EXPECT_EQ(record().DF.FairyQuota, 1);
    const auto marked = [] {
        std::vector<int> numbers;
        for (int i = 0; i < game().StateGame; ++i)
            if (game().card(i).hintMark->shown()) numbers.push_back(i);
        return numbers;
    };
    ASSERT_FALSE(marked().empty());
    EXPECT_EQ(marked(), cardsWith(game().gamePuzzles[marked()[0]]));

    // Twenty misses would use up the whole 20 points, but a match stays worth at least 2.
    for (int i = 0; i < 20; ++i) miss();
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(game().addValue, 2);
}

TEST_F(StudyTest, AHintOpenWhenTheSorcererIsCalledFollowsItsPairToItsNewPlaces) {
    const auto marked = [] {
        std::vector<int> numbers;
        for (int i = 0; i < game().StateGame; ++i)
            if (game().card(i).hintMark->shown()) numbers.push_back(i);
        return numbers;
    };
    // Called, he has his chance only after two matches on the six cards, and takes it at random.
    for (int tries = 0; tries < 60; ++tries) {
        // Each earlier try has spent a hint, so the quota is restored before the scene starts
        // again.
        if (tries > 0) {
            record().DF.FairyQuota = 2;
            castle::store().PrincessSaveData();
        }
        startLongGame();
        // Two matches clear the four cards and two more leave a single pair of the six, which the
        // hint must mark.
        for (int i = 0; i < 4; ++i) match();
        ASSERT_EQ(game().StateGame, 6);
        play("tap FairyButton\nwait 0.3");
        ASSERT_EQ(marked().size(), 2u);
        // The picture is kept, not the numbers, since a shuffle changes those.
        const std::string hinted = game().gamePuzzles[marked()[0]];
        play("tap Sorcerer\nwait 2.5");
        if (!game().Shuffling) continue;
        EXPECT_EQ(marked(), cardsWith(hinted));
        return;
    }
    FAIL() << "the sorcerer never shuffled";
}

TEST_F(StudyTest, StartingOverFromThePauseLetsTimeRunAgain) {
    startLongGame();
    play("tap Pause\ntap-when Ulangi");
    skipTutorial();
    // The clock left at 1000 must be gone, and 59 shows within two seconds only if time is
    // running.
    play("until 59 2");
}

}  // namespace
}  // namespace rz::study
