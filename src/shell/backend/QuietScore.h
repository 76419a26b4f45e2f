#pragma once

#include "shell/backend/Request.h"

namespace rz::backend {

/// For a castle score that the player does not wait for: how it went is only logged.
void logScoreReply(const Reply& reply);

/// Probes, posts and logs the reply. It goes on through a change of scene, which a slow probe may well outlast.
void postScoreQuietly(int area, int score);

}  // namespace rz::backend
