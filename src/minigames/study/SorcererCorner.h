#pragma once

#include "castle/cast/Cast.h"
#include "engine/ui/CameraView.h"
#include "widgets/Button.h"

namespace rz::study {

/// The sorcerer, who watches from beside the board and takes the middle of it for his shuffle. It fills the screen.
class SorcererCorner : public Widget {
public:
    SorcererCorner(Vec2 boardCenter, std::function<void()> onTap);

    /// Where his figure is to be put.
    Node& place() const { return view_->stage(); }
    /// Plays one of his states for a moment, unless he is busy shuffling.
    void react(const char* state);
    void beginShuffle();
    void endShuffle();

private:
    void play(const char* state) const;
    void floatTo(Vec2 offset, float scale);

    Vec2 boardCenter_;
    Ref<Button> seat_;
    Ref<CameraView> view_;
    Ref<Widget> shufflePopUp_;
    RoutineHandle calming_;
};

}  // namespace rz::study
