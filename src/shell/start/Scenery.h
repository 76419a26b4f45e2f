#pragma once

#include "engine/ui/Widget.h"

namespace rz {

/// The valley between the two worlds, with its drifting clouds and balloon.
void addValley(Widget& parent);

/// What the start scene shows while no panel is open: the game's name among its cast.
void addTitleArt(Widget& parent);

}  // namespace rz
