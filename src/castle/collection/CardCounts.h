#pragma once

#include "records/LumoraCastlePlayerData.h"
#include "shell/backend/Request.h"

// How the record counts cards. The caller saves.
namespace rz::castle {

/// Counts one scan of a card, in all and for today, and moves the badge for all cards.
void countScan(LumoraCastlePlayerData& record, int markerId);

/// How many different cards were scanned or won with a receipt code.
int cardsOwned(const LumoraCastlePlayerData& record);

// As the backend wants them: "3,7".
std::string ownedMarkerIds(const LumoraCastlePlayerData& record);
std::string ownedPackagingIds(const LumoraCastlePlayerData& record);

/// Takes today's counts from the backend's `JsonMarker`, by position; cards beyond its end keep theirs. False for a
/// reply that is none.
bool adoptDailyCounts(LumoraCastlePlayerData& record, const backend::Reply& reply);

}  // namespace rz::castle
