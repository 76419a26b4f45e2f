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

}  // namespace

DragAndDrop_::DragAndDrop_() : routes_(loadTable<CableRoutes>("racing/rules/cables")) {
    Widget& bench = addGroup("Boards");
    boards = {bench.add<CableBoard>("KidBoard", centered({-316, -2}, CableBoard::fullSize), PuzleType::Kid),
              bench.add<CableBoard>("ParentBoard", centered({316, -2}, CableBoard::fullSize), PuzleType::Parent)};
    for (const auto& board : boards) board->piecePlaced.connect(*this, [this] { refreshButtons(); });
    timerUIPitStop = addPill(*this, centered({0, 306}, {220, 72}), "prop/stopwatch", "");
    addButtons();
    infoTextPitStop = addLabel(*this, centered({0, 30}, {1000, 200}), "", outlinedText(140));
}

void DragAndDrop_::addButtons() {
    resetBtnPitStop =
        addButton(*this, centered({-420, -306}, {230, 80}), {"Ulang", "ui/icon/retry", palette::blue}, [this] {
            for (const auto& board : boards) board->ResetPiece();
            refreshButtons();
        });
    startBtnPitStop = addButton(*this, centered({0, -304}, {320, 90}), {"Nyalakan!", "prop/high-voltage"},
                                [this] { StartConnected(); });
    sway(*startBtnPitStop, {.pulse = 0.04f, .period = 0.9f});
    AsistenPuzzleBtn = addButton(*this, centered({400, -306}, {300, 80}),
                                 {"Bantuan Mama", "racing/vrumbo/mama-face", palette::pink}, [this] { Hint(); });
}

void DragAndDrop_::start() { AsistenPuzzleBtn->show(UIScript::jumlahMama > 0); }

void DragAndDrop_::onEnable() {
    boardsConnected_ = 0;
    for (const auto& board : boards) board->clear();
    setCanMovePiece(false);
    timerUIPitStop->parent()->hide();
    infoTextPitStop->hide();
}

void DragAndDrop_::GameInit() {
    boards[0]->deal(rng().pick(routes_.Kid).layout());
    boards[1]->deal(rng().pick(routes_.Parent).layout());
    run(GameStart());
}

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
    infoTextPitStop->hide();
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

void DragAndDrop_::TimeCompare() {
    timerUIPitStop->parent()->hide();
    count_.stop();
    const auto longerFlow = float(std::max(boards[0]->flow().size(), boards[1]->flow().size()));
    count_ = after(longerFlow + secondsAroundCheck, [this] { CancelPitStop(); });
}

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

void DragAndDrop_::Success() {
    count_.stop();
    playSound("sound/win");
    announce("BERHASIL", palette::green);
    sparkle(*infoTextPitStop);
    Game_Manager::instance->ExitPitStop(true);
}

void DragAndDrop_::CancelPitStop() {
    setCanMovePiece(false);
    playSound("sound/lose");
    timerUIPitStop->parent()->show();
    timerUIPitStop->setText("00:00");
    announce("GAGAL", palette::red);
    Game_Manager::instance->ExitPitStop(false);
}

void DragAndDrop_::announce(std::string text, Color color) {
    infoTextPitStop->setText(std::move(text));
    infoTextPitStop->style.color = color;
    popIn(*infoTextPitStop);
}

}  // namespace rz::racing
