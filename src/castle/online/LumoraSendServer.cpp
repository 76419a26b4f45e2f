/*
 * Posts a score or a badge reward and waits for the reply only to log it, so the caller learns
 * nothing of a failure.
 */
#include "castle/online/LumoraSendServer.h"

#include "shell/backend/Commands.h"
#include "shell/backend/QuietScore.h"

namespace rz::castle {

Routine LumoraSendServer::postScore(int area, int score) {
    logScoreReply(co_await backend::castleScore(area, score).probeAndSend());
}

Routine LumoraSendServer::postBadge(int badge) {
    backend::logUpload(co_await backend::castleBadge(badge).probeAndSend());
}

}  // namespace rz::castle
