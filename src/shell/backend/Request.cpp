/*
 * Sends a command's form and hands back the reply as a future. Both ways of sending first check
 * the needed field, and a request that is held back still gets an answer, marked as skipped. The
 * probing way ends in send() as well, so exchanges are logged in one place.
 */
#include "shell/backend/Request.h"

#include "shell/backend/Addresses.h"
#include "shell/backend/Secrets.h"

namespace rz::backend {
namespace {

constexpr std::size_t longestLoggedReply = 240;

void logExchange(const Form& form, const HttpReply& reply) {
    if (reply.networkError()) return log::warning("Command {} failed: {}", form["cid"], reply.error);
    // Masking comes before the cut, because a secret cut in half would no longer match the value
    // that was sent.
    log::info("Command {}: {} {}", form["cid"], reply.status,
              withoutSecrets(reply.text, form).substr(0, longestLoggedReply));
}

Reply skippedBecause(Reply::Skipped reason) {
    return {{.error = reason == Reply::Skipped::Unreachable ? "the network is unreachable" : "nobody is logged in"},
            reason};
}

// Takes the request by value: the coroutine is suspended across awaits and may outlive the
// temporary it was called on.
Task<Reply> sendAfterProbe(Request request, float pause) {
    if (!request.allowed()) co_return skippedBecause(Reply::Skipped::NotLoggedIn);
    const bool reachable = co_await probe();
    // Real time, because a result screen may have paused the game.
    co_await realSeconds(pause);
    // Tested after the pause, so a failed probe is also reported only once the pause is over.
    if (!reachable) co_return skippedBecause(Reply::Skipped::Unreachable);
    co_return co_await request.send();
}

}  // namespace

Request::Request(int cid) : http_{.url = address::api(), .form = Form().set("cid", cid)} {}

Request& Request::with(std::string_view field, std::string value) {
    http_.form->set(field, std::move(value));
    return *this;
}

Request& Request::needing(std::string_view field, std::string value) {
    // One name is remembered, so a second call replaces it and allowed() no longer looks at the
    // first field.
    needed_ = field;
    return with(field, std::move(value));
}

Request& Request::to(std::string url) {
    http_.url = std::move(url);
    return *this;
}

Request& Request::inOrder() {
    http_.queue = form()["cid"];
    return *this;
}

Future<Reply> Request::send() const {
    const Future<Reply> future;
    if (!allowed()) {
        future.resolve(skippedBecause(Reply::Skipped::NotLoggedIn));
        return future;
    }
    // The callback holds its own copies of the future and the form, so it can log and deliver the
    // reply after this Request is gone.
    http().send(http_, [future, form = form()](HttpReply reply) {
        logExchange(form, reply);
        future.resolve({std::move(reply)});
    });
    return future;
}

Task<Reply> Request::probeAndSend(float pause) const { return sendAfterProbe(*this, pause); }

Task<bool> probe() { co_return !(co_await http().get(address::probe())).failed(); }

}  // namespace rz::backend
