#pragma once

#include "records/LumoraCastlePlayerData.h"

namespace rz::minigames {

/// A minigame's entry in the record's lists, and the `area_id` of its score post.
enum class MinigameArea { Bath, Study, Runner, Farming, Cooking };

inline MiniGameDetail& detailOf(LumoraCastlePlayerData& record, MinigameArea area) {
    return record.listMGD.at(std::size_t(area));
}

/// The badge that counts a minigame's plays.
inline PrincessBadgeInfo& badgeOf(LumoraCastlePlayerData& record, MinigameArea area) {
    using enum CastleBadge;
    constexpr CastleBadge badges[]{Bath, Study, Runner, Farming, Cooking};
    return record.badge(badges[int(area)]);
}

}  // namespace rz::minigames
