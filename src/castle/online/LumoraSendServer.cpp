#include "castle/online/LumoraSendServer.h"

#include "shell/backend/Commands.h"

namespace rz::castle {

Routine LumoraSendServer::postScore(int area, int score) {
    const backend::Reply reply = co_await backend::castleScore(area, score).probeAndSend();
    if (!reply.sent()) co_return;
    if (reply.networkError())
        log::warning("ERROR LOGIN");
    else if (reply.says("Successfully saved score"))
        log::info("Score Success Push");
    else
        log::warning("Gagal push score");
}

Routine LumoraSendServer::postBadge(int badge) {
    const backend::Reply reply = co_await backend::castleBadge(badge).probeAndSend();
    if (!reply.failed()) log::info("Form upload complete!");
}

}  // namespace rz::castle
