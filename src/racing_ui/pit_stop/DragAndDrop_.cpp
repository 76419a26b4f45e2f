/*
 * Runs the cable puzzle from the deal to the verdict. GameInit deals a random route to each board
 * and starts the opening count, after which pieces can be moved and the clock runs. Starting the
 * current locks the boards, swaps the clock for a deadline on the check and lights both flows side
 * by side. Success needs both lamps; the clock, that deadline or the back button leads to
 * CancelPitStop. Both verdicts report to Game_Manager, and onEnable clears the state for another
 * go.
 */
#include "racing_ui/pit_stop/DragAndDrop_.h"

#include "engine/audio/Audio.h"
#include "engine/content/Table.h"
#include "engine/core/Random.h"
#include "racing/race/Game_Manager.h"
#include "racing_ui/UIScript.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

constexpr int secondsToLay = 60, hurrySeconds = 10;
/// The check lasts a second for each cable of the longer flow, and this much besides.
constexpr float secondsAroundCheck = 5;
/// A little under their full size and a little lower, the boards leave room below the back button on a 16:9 screen and
/// still end above the buttons on the floor.
constexpr float boardScale = 0.94f;

}  // namespace

DragAndDrop_::DragAndDrop_() : routes_(loadTable<CableRoutes>("racing/rules/cables")) {
    Widget& bench = addGroup("Boards");
    boards = {bench.add<CableBoard>("KidBoard", centered({-316, -14}, CableBoard::fullSize), PuzleType::Kid),
              bench.add<CableBoard>("ParentBoard", centered({316, -14}, CableBoard::fullSize), PuzleType::Parent)};
    for (const auto& board : boards) {
        board->node().localScale = Vec3(boardScale);
        board->piecePlaced.connect(*this, [this] { refreshButtons(); });
    }
    timerUIPitStop = addPill(*this, centered({0, 306}, {220, 72}), "prop/stopwatch", "");
    addButtons();
    // The words and the count of three stand on a sign of their own, so that they read over the boards' edges.
    infoSign_ =
        addPlate(*this, centered({0, 30}, {600, 230}),
                 {.color = palette::navy, .corner = 56, .border = palette::gold, .borderWidth = 8, .shadow = true});
    infoTextPitStop = addLabel(*infoSign_, fill({24, 16}), "", outlinedText(150));
}

// They stand on the floor, which a tall screen shows more of.
void DragAndDrop_::addButtons() {
    resetBtnPitStop =
        addButton(*this, at(Anchor::Bottom, {-420, 14}, {230, 80}), {"Ulang", "ui/icon/retry", palette::blue}, [this] {
            for (const auto& board : boards) board->ResetPiece();
            refreshButtons();
        });
    startBtnPitStop = addButton(*this, at(Anchor::Bottom, {0, 11}, {320, 90}), {"Nyalakan!", "prop/high-voltage"},
                                [this] { StartConnected(); });
    sway(*startBtnPitStop, {.pulse = 0.04f, .period = 0.9f});
    back_ = addBackButton(*this, [this] { GiveUp(); });
    AsistenPuzzleBtn = addButton(*this, at(Anchor::Bottom, {400, 14}, {300, 80}),
                                 {"Bantuan Mama", "racing/vrumbo/mama-face", palette::pink}, [this] { Hint(); });
}

// Hint hides this button and refreshButtons only locks it, so help that has been used does not
// come back through them.
void DragAndDrop_::start() { AsistenPuzzleBtn->show(UIScript::jumlahMama > 0); }

// boardsConnected_ and decided_ are reset nowhere else, so a second puzzle depends on this having
// run first.
void DragAndDrop_::onEnable() {
    boardsConnected_ = 0;
    decided_ = false;
    back_->hide();
    for (const auto& board : boards) board->clear();
    setCanMovePiece(false);
    timerUIPitStop->parent()->hide();
    infoSign_->hide();
}

void DragAndDrop_::GameInit() {
    back_->show();  // not under the tutorial, where it could not be reached
    boards[0]->deal(rng().pick(routes_.Kid).layout());
    boards[1]->deal(rng().pick(routes_.Parent).layout());
    run(GameStart());
}

// The opening takes 2 + 1 + 1 + 1 + 0.2 = 5.2 seconds, none of which counts against the clock,
// because GameDragging comes last.
Routine DragAndDrop_::GameStart() {
    announce("BERSIAP");
    co_await seconds(2);
    // The count of three has its last beat in the word that follows.
    for (const char* beat : {"3", "2"}) {
        announce(beat, palette::gold);
        playSound("sound/countdown");
        co_await seconds(1);
    }
    announce("MULAI!");
    playSound("sound/go");
    co_await seconds(1);
    infoSign_->hide();
    co_await seconds(0.2f);
    GameDragging();
}

void DragAndDrop_::GameDragging() {
    count_ = run(Timer());
    setCanMovePiece(true);
}

Routine DragAndDrop_::Timer() {
    timerUIPitStop->parent()->show();
    for (int left = secondsToLay; left > 0; --left) {
        // 60 is written 01:00 and 9 is 00:09. From 10 down the figures are gold and each one
        // ticks.
        timerUIPitStop->setText("{:02}:{:02}", left / 60, left % 60);
        timerUIPitStop->style.color = left > hurrySeconds ? white : palette::gold;
        if (left <= hurrySeconds) playSound("sound/tick");
        co_await seconds(1);
    }
    co_await seconds(1);
    CancelPitStop();
}

void DragAndDrop_::setCanMovePiece(bool can) {
    canMovePiece = can;
    for (const auto& board : boards) board->setCanMovePiece(can);
    refreshButtons();
}

// Counts both boards as one: with 8 pieces dealt, 8 left shows neither button, 5 left shows reset,
// and 0 left shows start and reset. canMovePiece must already hold its new value, so
// setCanMovePiece calls this last.
void DragAndDrop_::refreshButtons() {
    const int left = boards[0]->piecesLeft() + boards[1]->piecesLeft();
    const auto dealt = std::ssize(boards[0]->pieces()) + std::ssize(boards[1]->pieces());
    startBtnPitStop->show(canMovePiece && left == 0);
    resetBtnPitStop->show(canMovePiece && left < dealt);
    AsistenPuzzleBtn->setLocked(!canMovePiece);
}

void DragAndDrop_::Hint() {
    AsistenPuzzleBtn->hide();
    for (const auto& board : boards) board->Hint();
}

void DragAndDrop_::StartConnected() {
    setCanMovePiece(false);
    TimeCompare();
    for (const auto& board : boards) run(runFlow(board));
}

// Replaces the countdown with a deadline for the check. Flows of 8 and 6 cables give 8 + 5 = 13
// seconds; the eighth cable lights after 7, so a flow that reaches its lamp does so with time to
// spare.
void DragAndDrop_::TimeCompare() {
    timerUIPitStop->parent()->hide();
    // Without this the old countdown could still fail a puzzle whose current is already running.
    count_.stop();
    const auto longerFlow = float(std::max(boards[0]->flow().size(), boards[1]->flow().size()));
    count_ = after(longerFlow + secondsAroundCheck, [this] { CancelPitStop(); });
}

// Lights one board's cables a second apart, each with a slightly higher note. Two of these run at
// once and share boardsConnected_, so the lamp reached second brings success. A flow that ends
// short of its lamp adds nothing and leaves the verdict to count_.
Routine DragAndDrop_::runFlow(Ref<CableBoard> board) {
    float pitch = 1;
    for (const Ref<CableLook>& cable : board->flow()) {
        cable->SetCableIsActive(true);
        playSound("sound/pipe-flow", 0.7f, pitch += 0.06f);
        if (board->isEnd(*cable)) {
            sparkle(*cable);
            if (++boardsConnected_ == std::ssize(boards)) Success();
        }
        co_await seconds(1);
    }
}

void DragAndDrop_::GiveUp() {
    if (decided_) return;
    // The opening count, the clock and the flows have to end first, or one of them could go on
    // changing the sign after the failure is announced.
    stopRoutines();
    CancelPitStop();
}

void DragAndDrop_::Success() {
    // decided_ also turns away a flow that reaches its lamp after CancelPitStop.
    if (std::exchange(decided_, true)) return;
    back_->hide();
    count_.stop();
    playSound("sound/win");
    announce("BERHASIL", palette::green);
    sparkle(*infoSign_);
    Game_Manager::instance->ExitPitStop(true);
}

void DragAndDrop_::CancelPitStop() {
    decided_ = true;
    back_->hide();
    setCanMovePiece(false);
    playSound("sound/lose");
    // TimeCompare may have hidden the clock, so it is brought back, and it reads zero whatever the
    // cause of the failure.
    timerUIPitStop->parent()->show();
    timerUIPitStop->setText("00:00");
    announce("GAGAL", palette::red);
    Game_Manager::instance->ExitPitStop(false);
}

void DragAndDrop_::announce(std::string text, Color color) {
    infoTextPitStop->setText(std::move(text));
    infoTextPitStop->style.color = color;
    infoSign_->show();
    popIn(*infoSign_);
}

}  // namespace rz::racing
