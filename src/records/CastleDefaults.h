#pragma once

#include "records/LumoraCastlePlayerData.h"

namespace rz {

/// What a new family starts with: content/records/castle.json.
LumoraCastlePlayerData defaultCastleRecord();

/// Makes a stored record safe to index by id: a short or missing list is filled up from the defaults, entries beyond
/// them are dropped, and each entry's id is its index.
void fillFromDefaults(LumoraCastlePlayerData& record);

}  // namespace rz
