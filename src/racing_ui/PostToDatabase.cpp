/*
 * Sends codes, scores, badge claims and leaderboard requests to the backend, and turns the replies
 * into something a screen can show. Outcomes are told apart by the message text in the reply, so
 * those strings must match the backend's word for word. The local store changes only after a reply
 * that reports success. PostScore alone shows its own progress; the others hand their result to
 * the caller.
 */
#include "racing_ui/PostToDatabase.h"

#include "engine/core/Log.h"
#include "racing/store/Markers.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/ScorePostNotice.h"
#include "racing_ui/UIScript.h"
#include "records/replies/Replies.h"

namespace rz::racing::PostToDatabase {
namespace {

constexpr float scoreNoticeSeconds = 1;

Redemption failure(std::string headline = "Tidak terhubung ke database") { return {.headline = std::move(headline)}; }

/// Each grant saves, so the code's own note is made first.
Redemption grant(int marker) {
    const std::string& name = urutanMarker()[marker];
    // Markers are ordered cars, power-ups, specials, so the highest range has to be tested first.
    if (marker >= firstSpecialMarker) {
        store().unlockByCode.push_back(name);
        store().AddSpecial(name);
        return {true, "Berhasil mengaktifkan Spesial", "", marker};
    }
    if (marker >= firstPowerUpMarker) {
        // The third part of the name is the power-up's number: a name shaped like a_b_7 gives 7.
        // That number, not the name, is noted as unlocked.
        const std::string number = split(name, '_').at(2);
        store().unlockByCode.push_back(number);
        store().AddPowerUp(parseInt(number).value());
        return {true, "Berhasil mengaktifkan PowerUp", "", marker};
    }
    // Noted even for a car already owned. Nothing is granted then, so the branch below has to save
    // the note itself.
    store().unlockByCode.push_back(name);
    // A second copy would only be dropped by the next scene, and until then stand twice on the car page.
    if (std::ranges::count(SavedScripts::carList, name) == 0)
        store().AddCar(name);
    else
        store().saveData();
    return {true, "Berhasil mengaktifkan mobil", "", marker};
}

}  // namespace

Task<Redemption> PostKodeUnik(backend::Receipt receipt) {
    const backend::Reply reply = co_await backend::racingReceipt(receipt).send();
    if (!reply.sent()) co_return failure("Kode belum terkirim. Masuk ke akunmu dulu, ya!");
    if (reply.networkError()) co_return failure();
    // Read before the outcome is known, because the same field carries a marker's number or the
    // bonus points.
    const std::string given = reply.as<JsonUniqueCode>().value_or(JsonUniqueCode{}).data.marker_id;
    if (reply.says("Success unlock marker")) {
        // What is not a number becomes -1 and fails the range check, which keeps grant from
        // indexing outside the marker list.
        const int marker = parseInt(given).value_or(-1);
        co_return marker >= 0 && marker < std::ssize(urutanMarker()) ? grant(marker) : failure();
    }
    if (reply.says("Success unlock bonus score"))
        co_return parseInt(given).value_or(-1) >= 0 ? Redemption{true, "Berhasil mendapatkan", given + " Score"}
                                                    : failure();
    if (reply.says("Ticket was invalid") || reply.says("Error missing parameter")) co_return failure("Kode salah");
    // An expired ticket is reported as a used code; any other reply gets the general connection
    // message.
    co_return reply.says("Ticket was expired") ? failure("Kode sudah terpakai") : failure();
}

Routine PostScore(int area_id, int score) {
    const backend::Request request = backend::racingScore(area_id, score);
    // Asked before the notice opens, so that a score that may not be sent shows nothing.
    if (!request.allowed()) co_return;
    // Held over the waits, so that the notice that was opened is also the one that gets hidden.
    const Ref<ScorePostNotice> notice = UIScript::instance->popupPostScore;
    notice->say("Sedang mengirim score");
    const backend::Reply reply = co_await request.send();
    const auto result = reply.as<ScoreRespon>();
    if (reply.networkError() || !result)
        notice->say("Gagal mengirim score");
    else if (result->success == "true" || result->success == "false")
        notice->say(result->message);
    // Leaves the result readable for a second before the notice goes.
    co_await realSeconds(scoreNoticeSeconds);
    notice->hide();
}

Task<bool> PostBadge(int badge) {
    const backend::Reply reply = co_await backend::racingBadge(badge).send();
    if (reply.networkError() || !reply.says("Successfully unlocked badge")) co_return false;
    // `badge` is used as an index here, so it has to lie within `badgesList`. Nothing is marked
    // before the backend confirms, so a failed claim can be tried again.
    store().badgesList[badge].badgeClaim = true;
    store().saveData();
    co_return true;
}

Task<std::optional<JsonLeaderBoard>> GetLeaderBoard(backend::Board kategori) {
    const backend::Reply reply = co_await backend::racingBoard(kategori).send();
    const bool isBoard = reply.says("Vrumbo Leaderboard Monthly") || reply.says("Vrumbo Leaderboard Grand") ||
                         reply.says("Vrumbo Leaderboard Downline");
    if (isBoard && !reply.networkError()) co_return reply.as<JsonLeaderBoard>();
    // Logged only for a request that went out; one that was never sent just gives an empty result.
    if (reply.sent()) log::warning("{}", reply.networkError() ? "ERROR LOGIN" : "Gagal mengambil leaderboard");
    co_return std::nullopt;
}

}  // namespace rz::racing::PostToDatabase
