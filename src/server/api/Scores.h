#pragma once

#include "server/api/Call.h"

namespace rz::server {

// Areas that the backend credits itself or treats apart. The others mean nothing to it.
inline constexpr int racingReferralArea = 17, racingReceiptArea = 18, racingBadgeArea = 19;
inline constexpr int castleReceiptArea = 5, castleReferralArea = 11;

inline std::string monthOf(DateTime time) { return time.format("yyyy-MM"); }

Json postScore(const Call& call);
Json refreshScore(const Call& call);

/// Adds to this month's score in the command's world.
void credit(const Call& call, AccountId account, int area, int points);
int totalScore(const Call& call, AccountId account, World world);
int areaScore(const Call& call, AccountId account, World world, int area);
/// Has earned points beyond the referral bonus.
bool hasPlayed(const Call& call, AccountId account);

}  // namespace rz::server
