#pragma once

#include "server/api/Call.h"

// Markers, packagings, levels and badges.
namespace rz::server {

/// The game reports all that a family owns, again and again, so a marker counts once a day however often it is named.
Json reportMarkers(const Call& call);
Json markerCounts(const Call& call);
Json reportPackagings(const Call& call);
Json reportLevel(const Call& call);
Json claimBadge(const Call& call);

void countMarker(const Call& call, AccountId account, int marker);

/// The lists of a login reply, with an entry for every marker or badge.
Json ownedMarkers(const Call& call, AccountId account, World world);
Json claimedBadges(const Call& call, AccountId account, World world);
Json carLevels(const Call& call, AccountId account);

}  // namespace rz::server
