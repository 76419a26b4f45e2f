#pragma once

#include <array>

#include "racing_ui/pit_stop/CableBoard.h"
#include "widgets/Button.h"

namespace rz::racing {

/// The cable puzzle: child and parent each lay a board against one clock, and the car is repaired if the current gets
/// through on both.
class DragAndDrop_ : public Widget {
public:
    DragAndDrop_();

    /// The child's, then the parent's.
    std::array<Ref<CableBoard>, 2> boards;

    void GameInit();
    /// The way back: the car leaves the pit unrepaired, as if the clock had run out.
    void GiveUp();

private:
    void start() override;
    void onEnable() override;

    void addButtons();
    Routine GameStart();
    Routine Timer();
    void GameDragging();
    void setCanMovePiece(bool can);
    void refreshButtons();
    void Hint();
    void StartConnected();
    void TimeCompare();
    Routine runFlow(Ref<CableBoard> board);
    void Success();
    void CancelPitStop();
    void announce(std::string text, Color color = white);

    CableRoutes routes_;
    Ref<Label> infoTextPitStop, timerUIPitStop;
    Ref<Widget> infoSign_;  ///< the plate that `infoTextPitStop` stands on, over both boards
    Ref<Button> startBtnPitStop, resetBtnPitStop, AsistenPuzzleBtn, back_;
    RoutineHandle count_;  ///< what fails the pit stop unless it is stopped in time
    int boardsConnected_ = 0;
    bool canMovePiece = false;
    bool decided_ = false;  ///< repaired or not: the car is on its way out
};

}  // namespace rz::racing
