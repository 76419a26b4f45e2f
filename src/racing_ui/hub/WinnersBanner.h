#pragma once

#include "engine/ui/Widget.h"

namespace rz::racing {

/// Names last month's winners over `parent`, once a run, if the backend asks for it. Returns the banner, if it shows.
Ref<Widget> announceWinners(Widget& parent);

}  // namespace rz::racing
