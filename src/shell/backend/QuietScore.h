#pragma once

#include "engine/core/Log.h"
#include "shell/backend/Request.h"

namespace rz::backend {

/// For a castle score that the player does not wait for: how it went is only logged.
inline void logScoreReply(const Reply& reply) {
    if (!reply.sent()) return;
    if (reply.networkError())
        log::warning("ERROR LOGIN");
    else if (reply.says("Successfully saved score"))
        log::info("Score Success Push");
    else
        log::warning("Gagal push score");
}

}  // namespace rz::backend
