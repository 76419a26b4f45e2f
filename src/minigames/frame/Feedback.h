#pragma once

#include <initializer_list>

#include "widgets/Basics.h"

namespace rz::minigames {

/// A few words, such as "+20", that rise from a screen point and fade.
void floatText(Widget& parent, Vec2 screenPoint, std::string text, Color color = palette::gold, float size = 46);
/// A short swell, as for a counter that has just changed.
void bump(Widget& widget);
/// A short shake from side to side: "not that one".
void wobble(Widget& widget);

/// A clock's last ten seconds, for each second that it shows: its digits turn red, the tenth sounds a hurry and the
/// others tick, and the clock swells.
void hurryIfEnding(Widget& clock, int secondsLeft, std::initializer_list<Label*> digits);

/// The seconds left, on a pill. Through the last ten it turns red and ticks.
class ClockPill : public Widget {
public:
    ClockPill();
    void setTime(int secondsLeft, std::string text);

private:
    Ref<Label> label_;
};

}  // namespace rz::minigames
