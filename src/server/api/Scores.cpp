/*
 * Keeps points in one row for each account, world, area and month, and adds the rows up over all
 * months when a total is wanted. Posted scores and the backend's own awards both enter through
 * `credit`; no total is stored, so none can drift from the rows.
 */
#include "server/api/Scores.h"

#include "server/api/Keys.h"

namespace rz::server {
namespace {

constexpr int lastArea = 99, largestPost = 1'000'000;

Json totals(const Call& call, AccountId account, int area) {
    return Json::object({{"all_score", totalScore(call, account, call.world)},
                         {"area_score", areaScore(call, account, call.world, area)}});
}

}  // namespace

Json postScore(const Call& call) {
    const AccountId account = scoringAccount(call);
    const int area = call.number("area_id", 0, lastArea);
    // The lower bound is negative, so a post may also take points away.
    credit(call, account, area, call.number("score", -largestPost, largestPost));
    // The child reads the message; the game looks for the result.
    Json reply = success("Score berhasil disimpan!", totals(call, account, area));
    reply.set("result", "Successfully saved score");
    return reply;
}

Json refreshScore(const Call& call) {
    return success("Current score", totals(call, keyedAccount(call), call.number("area_id", 0, lastArea)));
}

void credit(const Call& call, AccountId account, int area, int points) {
    // The month is part of the primary key. The first credit of a month inserts a row and later
    // ones add to it: 30 and then 20 leave one row of 50.
    call.db.run("INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE SET points = points + ?5",
                account, call.world, area, monthOf(call.now), points);
}

int totalScore(const Call& call, AccountId account, World world) {
    // Without rows the sum is NULL, which reads as 0.
    return call.db.number("SELECT sum(points) FROM scores WHERE account = ?1 AND world = ?2", account, world);
}

int areaScore(const Call& call, AccountId account, World world, int area) {
    return call.db.number("SELECT sum(points) FROM scores WHERE account = ?1 AND world = ?2 AND area = ?3", account,
                          world, area);
}

bool hasPlayed(const Call& call, AccountId account) {
    // The total includes the referral area, so it is greater only when the other areas add up to
    // more than 0: 120 points with 120 from referrals is false, 121 is true. Either world is
    // enough.
    return totalScore(call, account, racing) > areaScore(call, account, racing, racingReferralArea) ||
           totalScore(call, account, castle) > areaScore(call, account, castle, castleReferralArea);
}

}  // namespace rz::server
