#pragma once

#include "widgets/Button.h"

namespace rz::study {

/// One card of the board. It can be picked while it is `touchable`.
class Card : public Button {
public:
    static constexpr Vec2 fullSize{106, 142};
    /// A turn shows the other side after this long.
    static constexpr float halfTurnSeconds = 0.22f;

    explicit Card(PictureRef back);

    Ref<Widget> hintMark, specialMark;

    void turnUp(PictureRef picture) { turn(std::move(picture)); }
    void turnDown() { turn({}); }
    /// Without a turn: the back, or the picture framed as a found pair.
    void showBack() { showSide({}); }
    void showMatched(PictureRef picture);

private:
    void turn(PictureRef picture);
    Routine turnOver(PictureRef picture);
    void showSide(PictureRef picture);

    Ref<Widget> body_, back_, found_;
    Ref<Plate> face_;
    Ref<PictureBox> picture_;
    RoutineHandle turn_;
};

}  // namespace rz::study
