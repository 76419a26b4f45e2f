#pragma once

#include "server/api/Call.h"

namespace rz::server {

/// Carries out the command that the form's `cid` names, in one transaction. Throws a `Refusal`.
Json carryOut(Call call);

}  // namespace rz::server
