/*
 * Posts a castle score on its own and turns the outcome into a log line. Each post gets a new node
 * under the world's kept node, and that node destroys itself once the reply is logged.
 */
#include "shell/backend/QuietScore.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "shell/backend/Commands.h"

namespace rz::backend {
namespace {

/// Carries one post, and goes when that is over.
class Courier : public Component {
public:
    void carry(Request request) { run(deliver(std::move(request))); }

private:
    Routine deliver(Request request) {
        logScoreReply(co_await request.probeAndSend());
        node().destroy();
    }
};

}  // namespace

void logScoreReply(const Reply& reply) {
    // A skipped request also counts as a network error, so this test has to come before the next
    // one.
    if (!reply.sent()) return;
    if (reply.networkError())
        log::warning("ERROR LOGIN");
    else if (reply.says("Successfully saved score"))
        log::info("Score Success Push");
    else
        log::warning("Gagal push score");
}

void postScoreQuietly(int area, int score) { world().kept().make<Courier>("Courier").carry(castleScore(area, score)); }

}  // namespace rz::backend
