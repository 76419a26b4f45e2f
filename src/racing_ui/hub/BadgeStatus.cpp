/*
 * Loads the badge table on first use, keeps it for the rest of the run, and works out badge
 * progress from the store.
 */
#include "racing_ui/hub/BadgeStatus.h"

#include "engine/content/Table.h"

namespace rz::racing {

const std::vector<BadgeStatus>& listDeskripsiBadge() {
    static const auto badges = loadTable<std::vector<BadgeStatus>>("racing/badges");
    return badges;
}

void countBadgeProgress(SavedScripts& store) {
    const int cars = int(SavedScripts::carList.size()), powerUps = int(SavedScripts::powerupList.size()),
              specials = int(SavedScripts::specialList.size());
    // The future era is tested first and wins over dino. With dino alone open, the two calls below
    // give 2 and 5.
    const auto byEra = [&](int none, int dino, int future) {
        return store.futureIsUnlock ? future : store.dinoIsUnlock ? dino : none;
    };
    // The position in the list decides the badge: ten values fill badges 1 to 10, and 0 is left
    // alone.
    int badge = 1;
    for (const int progress : {cars, powerUps, specials, cars + powerUps + specials - 3, byEra(1, 2, 3), byEra(3, 5, 8),
                               store.totalLaps, store.totalLaps, store.totalPitStop, store.totalPitStop})
        store.badgesList[badge++].badgeProgress = progress;
}

}  // namespace rz::racing
