/*
 * Turns the form's `cid` into a handler call. `carryOut` looks the number up in the command table,
 * notes the world it belongs to in the call, and runs the handler inside a database transaction.
 * Handlers shared by both worlds read `call.world` to tell which one they serve.
 */
#include "server/api/Api.h"

#include <climits>

#include "engine/core/Digest.h"
#include "server/ContentHost.h"
#include "server/api/Accounts.h"
#include "server/api/Boards.h"
#include "server/api/Collection.h"
#include "server/api/Receipts.h"
#include "server/api/Saves.h"
#include "server/api/Scores.h"

namespace rz::server {
namespace {

Json eventBanner(const Call& call) {
    // By digest, so that the time a comparison takes says nothing about the key.
    if (sha256(call.text("api_key")) != sha256(call.apiKey)) throw Refusal{"Invalid key", Refusal::notAllowed};
    // A link that starts with '/' lies on this host and gets the host's address in front. Other
    // links go out as they are.
    const Rules::Event& event = call.rules.event;
    return success(
        "Event banner",
        Json::object({{"is_event", event.running},
                      {"path_event", call.hostUrl + ContentHost::bannerFolder + percentEncoded(event.picture)},
                      {"link_event", event.link.starts_with('/') ? call.hostUrl + event.link : event.link}}));
}

struct Command {
    int cid;
    Json (*handle)(const Call&);
    // Commands listed without a world get this default, so their handlers should not take
    // `call.world` as the game's choice.
    World world = racing;
};

// The same handler may stand under two numbers, one for each world. The numbers must stay unique,
// since the search stops at the first match.
constexpr Command commands[] = {
    {10001, upgrade},
    {10003, login},
    {10004, checkParentName},
    {10005, checkEmail},
    {10006, loginByIdentity},
    {10009, registerFamily},
    {20001, testLogin},
    {50002, deleteSaves},
    {60001, eventBanner},

    {10015, uploadSave, racing},
    {10016, downloadSave, racing},
    {20011, claimBadge, racing},
    {20012, reportMarkers, racing},
    {20013, postScore, racing},
    {20016, redeemBelanjiCode, racing},
    {20017, redeemWarungoCode, racing},
    {20019, reportLevel, racing},
    {30011, monthlyBoard, racing},
    {30012, grandBoard, racing},
    {30014, referralBoard, racing},

    {10025, uploadSave, castle},
    {10026, downloadSave, castle},
    {20021, claimBadge, castle},
    {20022, reportMarkers, castle},
    {20023, postScore, castle},
    {20024, markerCounts, castle},
    {20025, refreshScore, castle},
    {20026, redeemBelanjiCode, castle},
    {20027, redeemWarungoCode, castle},
    {20028, reportPackagings, castle},
    {20029, reportLevel, castle},
    {30021, monthlyBoard, castle},
    {30022, grandBoard, castle},
    {30024, referralBoard, castle},
};

}  // namespace

Json carryOut(Call call) {
    const auto command = std::ranges::find(commands, call.number("cid", 0, INT_MAX), &Command::cid);
    if (command == std::end(commands)) throw Refusal{"Error unknown command", Refusal::malformed};
    // `call` is this function's own copy, so setting the world does not reach the caller's.
    call.world = command->world;
    Json reply;
    // A refusal thrown by the handler leaves through the transaction, which undoes its writes. The
    // reply is returned only after the transaction has ended.
    call.db.transaction([&] { reply = command->handle(call); });
    return reply;
}

}  // namespace rz::server
