/*
 * Turns the game's actions into numbered form requests. Small helpers add what several commands
 * share: the account's key, the app version, the identity or ordered sending. The public functions
 * choose the command number and add its own fields. They only build the request, and nothing goes
 * out until the caller sends it. Account values are read while building, so a request made before
 * a login does not pick up the new key.
 */
#include "shell/backend/Commands.h"

#include "engine/storage/Settings.h"
#include "shell/account/LoginState.h"
#include "shell/backend/Addresses.h"

namespace rz::backend {
namespace {

const JsonRespon::Data& account() { return loginState().account(); }

// A guest's empty key is still put in the form, but it makes allowed() false, so send() answers
// without using the network.
Request keyed(Request request) { return request.needing("user_key", account().user_key); }
Request keyed(int cid) { return keyed(Request(cid)); }
Request versioned(Request request) { return request.with("app_version", settings().text("backend.app_version")); }

// Without an identity both fields are left out, not sent empty.
Request identified(Request request, const std::optional<Identity>& identity) {
    if (identity) request.with("gids", identity->gids).with("tokens", identity->tokens);
    return versioned(request);
}

// The queue is named after the command number, so uploads 10015 and 10025 do not share one, and a
// later save of one world cannot overtake an earlier save of the same world.
Request saveUpload(int cid, std::string json) { return keyed(cid).with("user_data", std::move(json)).inOrder(); }
Request markers(int cid, std::string ids) { return versioned(keyed(cid).with("marker_id", std::move(ids))); }
Request board(int cid) { return Request(cid).needing("parent_uname", account().parent_uname); }

// Car and pet levels share this form and differ in the command number; for a pet, marker_id
// carries the pet's number. Ordered sending makes the later of two quick level changes arrive
// last.
Request markerLevel(int cid, int markerId, int level) {
    return versioned(keyed(cid).with("marker_id", markerId).with("marker_level", level)).inOrder();
}

// A score carries the access token and no user_key, so here an empty token is what holds the
// request back.
Request scorePost(int cid, int area, int score) {
    return versioned(Request(cid).with("area_id", area).with("score", score).needing("tokens", account().access_token))
        .inOrder();
}

}  // namespace

Request upgrade(std::string parentName, const Identity& identity) {
    return identified(Request(10001).with("parent_uname", std::move(parentName)), identity);
}

Request login(std::string parentName, const std::optional<Identity>& identity) {
    // An empty name goes out as "noparent", so the field is never blank.
    return identified(Request(10003).with("parent_uname", parentName.empty() ? "noparent" : parentName), identity);
}

Request checkParentName(std::string parentName) { return Request(10004).with("parent_uname", std::move(parentName)); }
Request checkEmail(std::string email) { return Request(10005).with("email", std::move(email)); }
Request loginByIdentity(const Identity& identity) { return identified(Request(10006), identity); }

Request registration(const Registration& family) {
    Request request(10009);
    // with() changes the request in place and returns a reference to it, so the result can be
    // dropped here.
    request.with("parent_uname", family.parent_uname).with("user_name", family.user_name);
    request.with("birthday", family.birthday).with("gender", family.gender);
    // This tests whether a value is present, not what it holds: an empty string that was set is
    // still sent, unlike upline_code below.
    if (family.propinsi) request.with("propinsi", *family.propinsi);
    if (!family.upline_code.empty()) request.with("upline_code", family.upline_code);
    return identified(request, family.identity);
}

Request deleteSaves(const Identity& identity) { return identified(Request(50002), identity); }

Request testLogin(std::string username, std::string password) {
    return Request(20001).with("username", username).with("password", password).to(address::testApi());
}

Request racingSaveUpload(std::string json) { return saveUpload(10015, std::move(json)); }
Request racingSaveDownload() { return keyed(10016); }
Request castleSaveUpload(std::string json) { return saveUpload(10025, std::move(json)); }
Request castleSaveDownload() { return keyed(10026); }

Request eventBanner() {
    return Request(60001).with("api_key", settings().text("backend.api_key")).to(address::eventBannerApi());
}

Request racingBadge(int badge) { return versioned(keyed(Request(20011).with("badge_id", badge))); }
Request racingMarkers(std::string markerIds) { return markers(20012, std::move(markerIds)); }
Request racingScore(int area, int score) { return scorePost(20013, area, score); }

Request racingReceipt(const Receipt& receipt) {
    // The transaction number chooses the command: with one it is 20016 plus nota_id, without one
    // 20017 and the code alone.
    Request request = receipt.transaction ? keyed(20016).with("nota_id", *receipt.transaction) : keyed(20017);
    return request.with("voucher_id", receipt.code);
}

Request carLevel(int markerId, int level) { return markerLevel(20019, markerId, level); }

Request racingBoard(Board which) {
    // Indexed by the enum's value, so the order has to match Board: Referral is 2 and gives 30014.
    // The numbers have a gap and cannot be computed from the index.
    constexpr int cids[] = {30011, 30012, 30014};
    return board(cids[int(which)]);
}

Request castleBadge(int badge) { return versioned(keyed(20021).with("badge_id", badge)); }
Request castleMarkers(std::string markerIds) { return markers(20022, std::move(markerIds)); }
Request castleScore(int area, int score) { return scorePost(20023, area, score); }
Request castleMarkerCounts() { return keyed(20024); }
Request castleAreaScore(int area) { return keyed(20025).with("area_id", area); }

Request castleReceipt(const Receipt& receipt) {
    Request request = keyed(receipt.transaction ? 20026 : 20027).with("voucher_id", receipt.code);
    return receipt.transaction ? request.with("nota_id", *receipt.transaction) : request;
}

Request castlePackaging(std::string stickerIds) { return versioned(keyed(20028).with("sticker_id", stickerIds)); }
Request petLevel(int pet, int level) { return markerLevel(20029, pet, level); }

Request castleBoard(Board which) {
    // The order has to match Board here too, but the entries are names of settings, and the
    // command number is read from them on each call.
    constexpr std::string_view cids[] = {"backend.castle_monthly_cid", "backend.castle_grand_cid",
                                         "backend.castle_referral_cid"};
    return board(settings().integer(cids[int(which)]));
}

}  // namespace rz::backend
