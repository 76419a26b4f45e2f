#pragma once

#include "engine/ui/Widget.h"

namespace rz {

struct Tab {
    const char *name, *caption, *icon;
};

/// A column of tabs around `middle`, with number `chosen` on. `onChoice` gets the number of the one that the player
/// picks.
void addTabColumn(Widget& parent, Vec2 middle, const std::vector<Tab>& tabs, std::function<void(int)> onChoice,
                  int chosen = 0);

}  // namespace rz
