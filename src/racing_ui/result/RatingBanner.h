#pragma once

#include "widgets/Popup.h"

namespace rz::racing {

/// Counts a result. True at every fifth, until the player has gone to rate the game.
bool ratingIsDue();
Popup& addRatingBanner(Widget& parent);

}  // namespace rz::racing
