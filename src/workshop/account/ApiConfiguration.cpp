/*
 * Sends account requests and turns replies into short outcomes. Those in `ApiConfiguration` go
 * through `send`, which points them at the second address, and several then through `judged`,
 * which looks for known phrases in the server's words. Inputs come from the arguments or from the
 * shared state of `NewRegisterManager` and `GooglePlayManager`, and `Login` leaves its parsed
 * reply there for the caller to read.
 */
#include "workshop/account/ApiConfiguration.h"

#include <vector>

#include "shell/backend/Addresses.h"
#include "shell/backend/Commands.h"
#include "shell/cloud/GooglePlayManager.h"
#include "workshop/account/NewRegisterManager.h"

namespace rz::workshop::ApiConfiguration {
namespace {

using backend::Reply, backend::Request;

/// What the commands that need only an identity send in place of the app's version.
constexpr int identityCommandVersion = 1;
constexpr int statusOk = 200;

struct Meaning {
    std::string_view phrase, code;
};
using Meanings = std::vector<Meaning>;

/// The code of the first phrase that the text contains, or else the text.
std::string judged(const std::string& text, const Meanings& meanings) {
    // Order matters when a text holds more than one phrase, as the first match wins. An unknown
    // text is returned whole, so callers must expect more than the codes.
    for (const auto& [phrase, code] : meanings)
        if (contains(text, phrase)) return std::string(code);
    return text;
}

Future<Reply> send(Request request) { return request.to(address::secondApi()).send(); }

// Takes both arguments by value, as the coroutine outlives the call that made it. The views in
// `meanings` point at literals and constants, which last.
Task<std::string> sendAndJudgeMessage(Request request, Meanings meanings) {
    const auto reply = (co_await send(request)).as<FormRespon>();
    co_return reply ? judged(reply->message, meanings) : std::string(code::noConnection);
}

Request versioned(Request request) { return request.with("app_version", NewRegisterManager::app_version); }

std::string parentName() { return NewRegisterManager::DataRegister.ParentUserName.value_or(""); }

backend::Identity identity() {
    const GoogleInformation& player = GooglePlayManager::Instance->G_info;
    return {player.gids, player.UserToken};
}

std::optional<backend::Identity> identityUnlessSkipped() {
    // `identity` follows the gateway's `Instance`, and runs only when the sign-in was not skipped,
    // so a family that skips it needs no gateway here.
    return NewRegisterManager::skipGoogle ? std::nullopt : std::optional(identity());
}

}  // namespace

Task<std::string> CheckParentUname(std::string parentName) {
    // A message with "Username was exists" comes out as "505", and one with "was unique" as "1".
    return sendAndJudgeMessage(backend::checkParentName(std::move(parentName)),
                               {{"Username was exists", code::exists}, {"was unique", code::success}});
}

Task<std::string> CheckEmailUser(std::string email) {
    return sendAndJudgeMessage(backend::checkEmail(std::move(email)),
                               {{"was exist", code::exists}, {"was unique", code::success}});
}

Task<std::string> Upgrade() {
    return sendAndJudgeMessage(versioned(backend::upgrade(parentName(), identity())),
                               {{"Username was exists", code::exists}, {"Successfully register", code::success}});
}

Task<std::string> RegisterUser() {
    const RegisteredClass& record = NewRegisterManager::DataRegister;
    log::debug("{} {} {} {} {}", parentName(), record.ChildUserName, record.birthday, record.gender,
               NewRegisterManager::app_version);
    const backend::Registration family{.parent_uname = parentName(),
                                       .user_name = record.ChildUserName,
                                       .birthday = record.birthday,
                                       .gender = record.gender,
                                       .identity = identityUnlessSkipped()};
    const Reply reply = co_await send(versioned(backend::registration(family)));
    if (reply.networkError()) co_return std::string(code::noConnection);
    // Judges the raw text, unlike `sendAndJudgeMessage`, which parses it first. Code "2" means a
    // taken parent name here but refused credentials in `Login`, so it has to be read by the call
    // that gave it.
    co_return judged(reply.text, {{"Successfully register", code::success},
                                  {"Parent was exists", code::parentExists},
                                  {"Username was exists", code::childExists}});
}

Task<std::string> Login() {
    log::debug("Login");
    // The live client has a word of its own for an empty name; this one sends the name as it is.
    Request request = backend::login(parentName(), identityUnlessSkipped());
    const Reply reply = co_await send(versioned(request.with("parent_uname", parentName())));
    // An error answer from the server ends here, before `sign` is touched; a lost connection is
    // left to the check below.
    if (reply.failed() && !reply.networkError()) co_return "Error Connection";
    const auto sign = reply.as<JsonRespon>();
    if (!sign) co_return std::string(code::noConnection);
    // Stored before judging, so that the caller finds the reply's data in `sign` once this
    // returns, even after a refusal.
    NewRegisterManager::sign = sign;
    co_return judged(sign->message, {{"Please update latest version", code::mustUpdate},
                                     {"Welcome back", code::success},
                                     {"Invalid credentials", code::notAccepted}});
}

Task<std::optional<std::string>> LoginServer(std::string gids, std::string googleToken) {
    const Reply reply =
        co_await send(backend::loginByIdentity({gids, googleToken}).with("app_version", identityCommandVersion));
    log::debug("RESPONSE ");
    if (reply.failed() && !reply.networkError()) co_return "ERROR [403] Error Connection";
    // A lost connection, or a status other than 200 that does not count as failed, gives an empty
    // result.
    if (reply.status == statusOk) co_return reply.text;
    co_return std::nullopt;
}

Routine UploadFileSave(std::string userkey, std::string savetext) {
    // The reply is dropped, so the caller does not learn whether the upload arrived.
    co_await send(backend::racingSaveUpload(savetext).with("user_key", userkey));
}

Task<std::optional<Deletion>> DeleteSaveFileServer(std::string gids, std::string tokens) {
    const Reply reply = co_await send(backend::deleteSaves({gids, tokens}).with("app_version", identityCommandVersion));
    if (reply.networkError()) co_return Deletion::NoConnection;
    if (reply.says("true")) co_return Deletion::Deleted;
    if (reply.says("false")) co_return Deletion::Refused;
    co_return std::nullopt;
}

}  // namespace rz::workshop::ApiConfiguration

namespace rz::workshop::ApiData {

Task<std::optional<std::string>> LoginUser(std::string username, std::string password) {
    // Sent without the `send` above, so the second address is not set on it.
    const backend::Reply reply = co_await backend::testLogin(username, password).send();
    if (reply.networkError()) co_return "ERROR LOGIN";
    if (reply.says("true")) co_return reply.text;
    co_return std::nullopt;
}

}  // namespace rz::workshop::ApiData
