#pragma once

#include "engine/core/Log.h"
#include "shell/backend/Request.h"

namespace rz::minigames {

/// The farm and the kitchen post their score as they are left, so how it went is only logged.
inline void logScoreReply(const backend::Reply& reply) {
    if (!reply.sent()) return;
    if (reply.networkError())
        log::warning("ERROR LOGIN");
    else if (reply.says("Successfully saved score"))
        log::info("Score Success Push");
    else
        log::warning("Gagal push score");
}

}  // namespace rz::minigames
