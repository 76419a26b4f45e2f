#pragma once

#include "engine/ui/Widget.h"

namespace rz::racing {

/// Opens the seven-day ladder over `parent` if today's reward has not been offered yet, and gives it back.
Ref<Widget> offerDailyReward(Widget& parent);

}  // namespace rz::racing
