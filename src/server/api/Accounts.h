#pragma once

#include "server/api/Call.h"

namespace rz::server {

Json registerFamily(const Call& call);
Json upgrade(const Call& call);
Json login(const Call& call);
Json loginByIdentity(const Call& call);
/// Accounts have no passwords, so a `user_key` serves as one.
Json testLogin(const Call& call);
Json checkParentName(const Call& call);
Json checkEmail(const Call& call);

}  // namespace rz::server
