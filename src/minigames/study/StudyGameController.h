#pragma once

#include "minigames/frame/Feedback.h"
#include "minigames/frame/PetGame.h"
#include "minigames/study/AddCards.h"
#include "minigames/study/SorcererCorner.h"

namespace rz::study {

/// The study: find the pairs on ever larger boards before the clock runs out.
class StudyGameController : public minigames::PetGame {
public:
    static constexpr int fullValue = 20, leastValue = 2;

    StudyGameController();

    const StudyRules rules;
    int StateGame = 4;                                        ///< cards on the board
    std::vector<std::string> gamePuzzles;                     ///< each card's picture
    std::vector<std::string> ListCleanPuzzle, correctAnswer;  ///< the pictures still hidden, and those found
    std::optional<int> SpecialCard;                           ///< a match with it counts double
    int PlayerScore = 0;
    int addValue = fullValue;  ///< what the next match is worth
    int inGameTimer;           ///< seconds left
    bool GameStart = false, Shuffling = false;

    /// Whether a card that lies face down would turn if it were tapped now.
    bool takesPicks() const { return GameStart && !Shuffling && !transition && openCards_.size() < 2; }
    Card& card(int number) const { return *dealer_->listGOKartu.at(number); }

    void PickAPuzzle(int number);
    void giveHint();
    /// Gives the sorcerer his chance out of turn.
    void SorcerereShuffle();

private:
    void start() override;
    void beginPlay() override { run(runClock()); }
    Routine loadSorcerer();
    Routine runClock();
    Routine deal();
    Routine checkMatch(int first, int second);
    Routine acceptPair(int first, int second);
    Routine rejectPair(int first, int second);
    void scoreMatch(int first, int second);
    Routine sorcererCheck();
    Routine reshuffle();
    Routine showHint();

    Ref<AddCards> dealer_;
    Ref<SorcererCorner> sorcerer_;
    Ref<Label> score_;
    Ref<minigames::ClockPill> clock_;
    std::vector<int> openCards_;
    int timerShuffle = 0;  ///< matches since the sorcerer's last chance
    int pairsFound_ = 0;
    bool transition = false;  ///< a board is being dealt
    bool HintUsed = false;
    std::string hinted_;  ///< the picture of the pair that the fairy points out
};

}  // namespace rz::study
