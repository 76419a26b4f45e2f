#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/PictureBox.h"

// What comes up over the road for a moment.
namespace rz::racing {

/// Start lights over the countdown's text.
class CountdownSign : public Widget {
public:
    CountdownSign();

    /// Lights one more lamp. An empty text takes the sign away.
    void announce(const std::string& text);

private:
    std::vector<Ref<PictureBox>> lamps_;
    Ref<Label> txt_Countdown;
    Ref<Widget> tiltHint_;
    std::size_t announced_ = 0;
};

/// Streaks that rush past the edges of the screen.
class BoostStreaks : public Widget {
    void draw(const Brush& brush) override;

    PictureRef streak_ = "racing/display/streak";
};

/// Gold, silver, bronze, and blue from there on.
Color medalColor(int place);

// Each of these starts hidden.
Widget& addWrongWaySign(Widget& parent);
Widget& addDamageNotice(Widget& parent, float y);
Widget& addFinishBanner(Widget& parent);

}  // namespace rz::racing
