#pragma once

#include "server/api/Call.h"

// Only families that have scored are ranked, and equal scores share a rank.
namespace rz::server {

Json monthlyBoard(const Call& call);
Json grandBoard(const Call& call);
/// A family's score here is the number of families it has invited.
Json referralBoard(const Call& call);

/// The `monthly` and `grandly` of a login reply.
Json lastMonthsWinners(const Call& call);
Json grandStandings(const Call& call);

}  // namespace rz::server
