#pragma once

#include "shell/backend/Request.h"

namespace rz::backend {

/// For a castle score that the player does not wait for: how it went is only logged.
void logScoreReply(const Reply& reply);

/// Probes, posts and logs the reply. It goes on through a change of scene, which a slow probe may well outlast.
void postScoreQuietly(int area, int score);

/// For an upload whose reply is not judged. Says whether it arrived.
inline bool logUpload(const Reply& reply) {
    if (!reply.failed())
        log::info("Form upload complete!");
    else if (reply.sent())
        log::warning("{}", reply.error);
    return !reply.failed();
}

}  // namespace rz::backend
