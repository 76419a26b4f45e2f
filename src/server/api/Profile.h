#pragma once

#include "server/api/Call.h"

// The `data` of the login replies. Each comes with new keys.
namespace rz::server {

/// The family and all of its progress.
Json fullProfile(const Call& call, AccountId account);
/// The family and its two totals.
Json shortProfile(const Call& call, AccountId account);

}  // namespace rz::server
