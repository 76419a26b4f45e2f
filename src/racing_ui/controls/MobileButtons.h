#pragma once

#include "engine/ui/Widget.h"

namespace rz::racing {

enum class SteeringControl { Buttons, Joystick, Tilt };

/// Tilt is chosen in the hub's settings; the other two before a race and in its pause.
SteeringControl steeringControl();
/// The choice between buttons and joystick. With tilt there is none, and a reminder stands in its place.
Widget& addSteeringChoice(Widget& parent, Layout place);

/// Presses or releases one of the player's controls, by the race manager's name for it.
void holdControl(std::string_view name, bool down);

/// The touch controls: steering under the left thumb, pedals under the right.
class MobileButtons : public Widget {
public:
    MobileButtons();

private:
    void update() override;

    Widget &arrows_, &joystick_;
};

}  // namespace rz::racing
