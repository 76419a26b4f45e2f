#pragma once

#include "server/api/Call.h"

// Who is asking.
namespace rz::server {

struct Keys {
    std::string userKey, accessToken;
};

/// New random keys for one login. Those of the last few logins stay good, for a family with two devices.
Keys issueKeys(const Call& call, AccountId account);

/// 0 for a key that opens nothing.
AccountId findByKey(const Call& call, const std::string& userKey);
/// The account that the form's `user_key` opens; refuses any other.
AccountId keyedAccount(const Call& call);
/// The same for a score post's `tokens`.
AccountId scoringAccount(const Call& call);

/// The form's `gids`, once its `tokens` have been checked. There is no cloud service to ask, so the first token seen
/// for a player is the one that counts.
std::string provenIdentity(const Call& call);
/// The stand-in cloud service gives its players this address. Empty without an identity.
std::string emailOf(const std::string& gids);

std::string newReferralCode(const Call& call);
/// Codes are typed by hand, so blanks around them and their case do not count.
std::string normalisedCode(std::string_view typed);

}  // namespace rz::server
