#pragma once

#include "server/api/Call.h"

// A code from a shop receipt is good once, for whichever family types it first.
namespace rz::server {

Json redeemBelanjiCode(const Call& call);
Json redeemWarungoCode(const Call& call);

Json markersFromReceipts(const Call& call, AccountId account, World world);

}  // namespace rz::server
