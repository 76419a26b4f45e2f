/*
 * Compares the store with the login reply in three steps: owned markers are sent, then levels and
 * badges are settled entry by entry. Where the store is ahead the value is posted; where the
 * server is ahead the store is changed in memory.
 */
#include "racing/store/Reconcile.h"

#include <algorithm>

#include "racing/store/Markers.h"
#include "racing/store/SavedScripts.h"
#include "racing/store/Uploads.h"
#include "shell/account/LoginState.h"
#include "shell/backend/Commands.h"

namespace rz::racing {
namespace {

void reportMarkers() {
    std::vector<std::string> owned;
    // A name without a marker is left out of the report. Power-ups need no lookup, as their marker
    // is 30 plus their number.
    const auto add = [&](std::optional<int> marker) {
        if (marker) owned.push_back(std::to_string(*marker));
    };
    for (const std::string& car : SavedScripts::carList) add(markerNumber(car));
    for (const int powerUp : SavedScripts::powerupList) add(firstPowerUpMarker + powerUp);
    for (const std::string& special : SavedScripts::specialList) add(markerNumber(special));
    // With nothing owned, nothing is posted and `namaMarker` keeps its last value.
    if (owned.empty()) return;
    SavedScripts::namaMarker = join(owned, ",");
    PostToDatabase::PostMarker(SavedScripts::namaMarker);
}

/// A car that the server has no readable level for keeps its own.
void settleLevels(const std::vector<Loose<int>>& onServer) {
    for (StatusCar& car : SavedScripts::statCar) {
        const auto marker = markerNumber(car.carName);
        if (!marker || *marker >= std::ssize(onServer) || !onServer[*marker].value) continue;
        const int level = *onServer[*marker].value;
        // Level 3 here against 1 there posts 3; 1 here against 3 there takes 3, capped because a
        // level is an index of `maxExp`.
        if (level < car.level)
            PostToDatabase::PostLevel(*marker, car.level);
        else
            car.level = std::min(level, lastCarLevel());
    }
}

void settleBadges(std::vector<BadgeList>& badges, const std::vector<Loose<int>>& onServer) {
    // The shorter list sets the end, and a value other than 0 or 1 changes neither side.
    for (int badge = 0; badge < std::min(std::ssize(badges), std::ssize(onServer)); ++badge) {
        if (onServer[badge] == 1) badges[badge].badgeClaim = true;
        if (onServer[badge] == 0 && badges[badge].badgeClaim) PostToDatabase::PostAllBadge(badge);
    }
}

}  // namespace

void reconcileWithLogin(SavedScripts& store) {
    reportMarkers();
    settleLevels(loginState().account().vrumbo_marker_levels);
    settleBadges(store.badgesList, loginState().account().vrumbo_badge);
}

}  // namespace rz::racing
