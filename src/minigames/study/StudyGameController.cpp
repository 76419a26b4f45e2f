/*
 * Runs the pairs game: deals boards, judges two open cards at a time, keeps score and clock, and
 * lets the fairy and the sorcerer step in. A card's number is its index in both the dealer's list
 * and gamePuzzles, so a shuffle reorders the pictures and leaves the cards in place. Tapped cards
 * go through PickAPuzzle to checkMatch, and then to acceptPair or rejectPair. The flags behind
 * takesPicks and the list openCards_ keep these routines from overlapping with new picks, hints or
 * a called shuffle.
 */
#include "minigames/study/StudyGameController.h"

#include "engine/audio/Audio.h"
#include "engine/content/Table.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "minigames/study/StudyGameSceneManager.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::study {
namespace {

using namespace minigames;

// Boards grow by 2 from 4 cards up to 18, so the rules must list at least 9 pictures.
constexpr int largestBoard = 18, firstSpecialBoard = 6, firstShuffledBoard = 8;
constexpr int matchesPerShuffleChance = 2;
constexpr float dealSeconds = 0.5f;
constexpr Vec2 boardCenter{110, -22}, boardSize{930, 480};

}  // namespace

// inGameTimer is read from `rules`, which works because `rules` is declared, and so initialised,
// before it.
StudyGameController::StudyGameController()
    : PetGame(MinigameArea::Study, "castle/study/tutorial"),
      rules(loadTable<StudyRules>("castle/study/rules")),
      inGameTimer(rules.gameSeconds) {
    addBackdrop(hud(), "castle/study/room");
    addTwinkle(hud(), fill());
    sway(addPicture(hud(), centered({boardCenter.x, 302}, {104, 104}), "prop/owl"), {.bob = 2, .rock = 6, .period = 3});
    dealer_ = hud().add<AddCards>("Board", centered(boardCenter, boardSize), rules);
    sorcerer_ = hud().add<SorcererCorner>("SorcererCorner", fill(), boardCenter, [this] { SorcerereShuffle(); });
    score_ = addPill(hud(), at(Anchor::TopLeft, {128, -20}, {200, 66}), "prop/star", "0");
    clock_ = hud().add<ClockPill>("Clock", at(Anchor::TopRight, {-20, -20}, {200, 66}));
    // She flies above the board, clear of the cards that she points out, and so between the counters along the top,
    // which the board leaves her no way round.
    fairyVisit->height = 270;
    fairyVisit->leftOfHer = score_->parent();
    fairyVisit->rightOfHer = clock_;
    clock_->setTime(inGameTimer, std::to_string(inGameTimer));
    addFairyButton(centered({-520, 156}, FairyButton::usualSize), [this] { giveHint(); });

    // Nothing has been played yet at the tutorial, and a fresh board is wanted at once from the pause.
    tutorialBack->onClick = StudyGameSceneManager::BacktoMainHall;
    pauseMenu->onRetry = StudyGameSceneManager::reloadScene;
}

void StudyGameController::start() {
    PetGame::start();
    run(loadSorcerer());
    // The board is dealt right away, but takes no picks until beginPlay starts the clock.
    run(deal());
}

Routine StudyGameController::loadSorcerer() { co_await loadContent("Sorcerer", sorcerer_->place()); }

Routine StudyGameController::runClock() {
    GameStart = true;
    while (inGameTimer > 0) {
        co_await seconds(1);
        // A second that ends during a shuffle is not charged to the player.
        if (!Shuffling) --inGameTimer;
        clock_->setTime(inGameTimer, std::to_string(inGameTimer));
    }
    // From here on, takesPicks refuses cards and hints, and a match no longer brings on the
    // sorcerer.
    GameStart = false;
    playSound("sound/time-up");
    addPicture(*result->details, centered({-150, 0}, {84, 84}), "prop/books");
    addLabel(*result->details, centered({50, 0}, {300, 90}), fmt::format("{} pasang kartu ditemukan", pairsFound_),
             inkText(30));
    recordResult(float(PlayerScore), std::to_string(PlayerScore));
    showResult();
}

Routine StudyGameController::deal() {
    // Set before anything is replaced: until the pause is over, the new cards are on the table but
    // gamePuzzles is not yet filled for them.
    transition = true;
    timerShuffle = 0;
    ListCleanPuzzle.clear();
    correctAnswer.clear();
    dealer_->AddCard(StateGame);
    for (int number = 0; number < StateGame; ++number) card(number).onClick = [this, number] { PickAPuzzle(number); };
    if (StateGame >= firstSpecialBoard) {
        SpecialCard = rng().below(StateGame);
        card(*SpecialCard).specialMark->show();
    }
    co_await seconds(dealSeconds);

    // With 6 cards, the first 3 pictures are taken, doubled to 6 entries and shuffled. The
    // pictures must differ from one another, as a pair is recognised by equal names.
    ListCleanPuzzle.assign(rules.puzzles.begin(), rules.puzzles.begin() + StateGame / 2);
    gamePuzzles = ListCleanPuzzle;
    gamePuzzles.insert(gamePuzzles.end(), ListCleanPuzzle.begin(), ListCleanPuzzle.end());
    rng().shuffle(gamePuzzles);
    transition = false;
}

void StudyGameController::PickAPuzzle(int number) {
    Card& picked = card(number);
    if (!takesPicks() || !picked.touchable) return;
    playButtonSound();
    picked.hintMark->hide();
    // Keeps the same card from being picked as its own partner.
    picked.touchable = false;
    picked.turnUp(gamePuzzles[number]);
    openCards_.push_back(number);
    // Two entries also make takesPicks false, which holds until checkMatch clears the list.
    if (openCards_.size() == 2) run(checkMatch(openCards_[0], openCards_[1]));
}

Routine StudyGameController::checkMatch(int first, int second) {
    // Long enough to see the second card, whose turn takes 0.22 + 0.2 = 0.42 seconds.
    co_await seconds(0.5f);
    // A hint lasts until the next pair is judged, whether right or wrong.
    HintUsed = false;
    if (gamePuzzles[first] == gamePuzzles[second])
        co_await acceptPair(first, second);
    else
        co_await rejectPair(first, second);
    for (const Ref<Card>& each : dealer_->listGOKartu) each->hintMark->hide();
    co_await seconds(0.05f);
    // Comes last, so no card can be picked while the verdict is still playing.
    openCards_.clear();
}

Routine StudyGameController::acceptPair(int first, int second) {
    const std::string picture = gamePuzzles[first];
    playSound("sound/match");
    sorcerer_->react("SorcererGotHit");
    for (const int number : {first, second}) {
        card(number).showMatched(picture);
        sparkle(card(number));
    }
    co_await seconds(0.5f);

    for (const int number : {first, second}) card(number).specialMark->hide();
    ++timerShuffle;
    std::erase(ListCleanPuzzle, picture);
    correctAnswer.push_back(picture);
    scoreMatch(first, second);

    if (ListCleanPuzzle.empty()) {
        playSound("sound/reward");
        floatText(hud(), dealer_->screenRect().center(), "Pintar!", palette::pink, 110);
        // Goes from 16 to 18 and then stays there, so play continues on boards of the largest
        // size.
        StateGame = std::min(StateGame + 2, largestBoard);
        run(deal());
    } else if (GameStart && StateGame >= firstShuffledBoard) {
        run(sorcererCheck());
    }
}

Routine StudyGameController::rejectPair(int first, int second) {
    playSound("sound/wrong");
    application().vibrate();
    sorcerer_->react("cheer");
    // Each miss takes one point off the next match, down to 2.
    addValue = std::max(addValue - 1, leastValue);
    for (const int number : {first, second}) wobble(card(number));
    co_await seconds(0.4f);
    for (const int number : {first, second}) card(number).turnDown();
    co_await seconds(Card::halfTurnSeconds);
    // Only now do the cards show their backs again, so they cannot be picked while still open.
    for (const int number : {first, second}) card(number).touchable = true;
}

void StudyGameController::scoreMatch(int first, int second) {
    // An empty SpecialCard equals no number, so nothing is doubled on the first board of 4.
    const bool doubled = SpecialCard == first || SpecialCard == second;
    // Takes the current value and puts it back to 20 in one step. After three misses a match is
    // worth 17, or 34 with the special card, and the next is worth 20 again.
    const int points = std::exchange(addValue, fullValue) * (doubled ? 2 : 1);
    PlayerScore += points;
    ++pairsFound_;
    score_->setText(std::to_string(PlayerScore));
    bump(*score_->parent());
    floatText(hud(), card(second).screenRect().center(), fmt::format("+{}", points), palette::gold, doubled ? 80 : 56);
}

void StudyGameController::SorcerereShuffle() {
    sorcerer_->react("cast");
    // He reacts to a tap in any case, but an open card rules out the shuffle, which would change
    // the picture under it.
    if (!takesPicks() || !openCards_.empty()) return;
    log::debug("Shuffle");
    run(sorcererCheck());
}

Routine StudyGameController::sorcererCheck() {
    if (timerShuffle < matchesPerShuffleChance) co_return;
    // Spent before the draw, so a failed draw also costs two more matches until the next chance.
    timerShuffle = 0;
    // Goes on for 0 and 1 out of the nine values 0 to 8, or 2 times in 9.
    if (rng().below(9) > 1) co_return;

    log::debug("Start Shuffle");
    Shuffling = true;
    sorcerer_->beginShuffle();
    // Runs beside the steps below. The pictures change between seconds 1 and 2, while the cards
    // circle, and the cards are back at 5.6 seconds, before picks are allowed again at 6.
    run(dealer_->whirl(5.6f));
    co_await seconds(1);
    log::debug("Shuffle");
    run(reshuffle());
    co_await seconds(5);
    Shuffling = false;
    sorcerer_->endShuffle();
}

Routine StudyGameController::reshuffle() {
    playSound("sound/magic");
    for (const Ref<Card>& each : dealer_->listGOKartu) {
        each->showBack();
        // This includes found cards. Below, showMatched closes the cards that hold a found picture
        // after the shuffle, which may be different ones.
        each->touchable = true;
    }
    co_await seconds(0.5f);
    playSound("sound/shuffle");
    rng().shuffle(gamePuzzles);
    co_await seconds(0.5f);
    for (int number = 0; number < StateGame; ++number) {
        if (std::ranges::count(correctAnswer, gamePuzzles[number]) > 0) card(number).showMatched(gamePuzzles[number]);
        // The sorcerer, called while a hint is open, must not leave the fairy pointing at the wrong cards.
        card(number).hintMark->show(HintUsed && gamePuzzles[number] == hinted_);
    }
}

void StudyGameController::giveHint() {
    // Not during a shuffle either, which would move the pair from under its marks.
    if (!takesPicks() || !openCards_.empty()) return;
    log::debug("use hint 1");
    if (FairyQuota <= 0) return;
    log::debug("use hint 1");
    // Setting the flag at once keeps a second tap from starting, and charging for, another hint.
    if (!std::exchange(HintUsed, true)) run(showHint());
}

Routine StudyGameController::showHint() {
    // The list has a picture left here, since giveHint refuses while a pair is judged or a board
    // is dealt.
    hinted_ = rng().pick(ListCleanPuzzle);
    co_await seconds(0.1f);
    for (int number = 0; number < StateGame; ++number)
        if (gamePuzzles[number] == hinted_) popIn(*card(number).hintMark);
    spendFairyHelp();
}

}  // namespace rz::study
