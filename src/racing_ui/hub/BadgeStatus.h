#pragma once

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "racing/store/SavedScripts.h"

namespace rz::racing {

struct BadgeStatus {
    std::string nama, deskripsi;
    int reward = 0;  ///< the backend credits it
    int completeProgress = 1;
    std::string icon;
    Color color;
    RZ_FIELDS(nama, deskripsi, reward, completeProgress, icon, color)
};

/// By badge number.
const std::vector<BadgeStatus>& listDeskripsiBadge();

/// Works out the progress of every badge but the first, which a photo sets.
void countBadgeProgress(SavedScripts& store);

}  // namespace rz::racing
