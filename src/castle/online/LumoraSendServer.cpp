#include "castle/online/LumoraSendServer.h"

#include "shell/backend/Commands.h"
#include "shell/backend/QuietScore.h"

namespace rz::castle {

Routine LumoraSendServer::postScore(int area, int score) {
    logScoreReply(co_await backend::castleScore(area, score).probeAndSend());
}

Routine LumoraSendServer::postBadge(int badge) {
    const backend::Reply reply = co_await backend::castleBadge(badge).probeAndSend();
    if (!reply.failed()) log::info("Form upload complete!");
}

}  // namespace rz::castle
