#pragma once

#include "engine/ui/ParticleView.h"
#include "widgets/Button.h"

namespace rz::minigames {

/// Calls the fairy, and shows how many of her helps are left.
class FairyButton : public Button {
public:
    static constexpr Vec2 usualSize{124, 130};

    explicit FairyButton(std::function<void()> onClick);
    void setCount(int count);

private:
    Ref<Label> count_;
    Ref<Widget> face_, usedUp_;
};

/// The fairy flying across the screen in a trail of stardust. It fills its parent and blocks nothing.
class FairyVisit : public Widget {
public:
    static constexpr float duration = 3;

    FairyVisit();

    /// How far above the middle of the screen she passes: by default, just below the counters along its top.
    float height = 90;
    /// Counters at either end of her height, which a game leaves her no way round: she swoops down between them from
    /// above the screen and back up out of it, instead of crossing the screen.
    Ref<Widget> leftOfHer, rightOfHer;

    /// From the start, with her sound.
    void play();
    /// The same along a narrow band of the screen, such as a picture in a pop-up, in that many seconds; whoever awaits
    /// her can close the pop-up as she leaves it. She is as tall as the band, and her stardust twinkles about her in
    /// it instead of falling from her onto what lies below.
    Routine flyAlong(Rect band, float seconds);

private:
    /// Her way across: from the middle of it, how far to either side and how far up at its ends.
    struct Way {
        float middle, reach, rise;
    };
    Way wayAt(float above, float figure) const;
    Routine fly(float above, float figure, bool dustFalls, float seconds);

    Ref<Widget> fairy_;
    Ref<ParticleView> dust_;
    RoutineHandle flight_;
};

}  // namespace rz::minigames
