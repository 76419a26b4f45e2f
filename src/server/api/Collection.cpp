/*
 * Records which markers, packagings, levels and badges a family has, and lists them for the game.
 * The account comes from the `user_key` in reports and from the caller in login replies. Reports
 * are written so that repeating one does no harm. The lists are built by `byId`, which turns
 * sparse rows into one entry per id, as the game reads them by position.
 */
#include "server/api/Collection.h"

#include "server/api/Keys.h"
#include "server/api/Scores.h"

namespace rz::server {
namespace {

// Badge ids run from 0 to 10 in both worlds.
constexpr int badgeCount = 11, highestLevel = 9999;

int markerCount(const Call& call, World world) {
    // The racing world leaves room for more special cards than it has, and the castle has one marker without a card.
    return world == racing ? 64 : call.rules.castleCards + 1;
}

/// Rows of an id and a value, as a list by id.
std::vector<int> byId(const std::vector<Database::Row>& rows, int count) {
    // Ids without a row stay 0. Rows outside the range are skipped, as a stored marker may lie
    // beyond the count if the rules now have fewer cards.
    std::vector<int> values(count);
    for (const auto& row : rows)
        if (row.number(0) >= 0 && row.number(0) < count) values[row.number(0)] = row.number(1);
    return values;
}

// A marker has one row for each day it was reported, so a single day gives 0 or 1 and "%" gives
// the number of days.
std::vector<int> countsOn(const Call& call, AccountId account, World world, const std::string& dayPattern) {
    return byId(
        call.db.run(
            "SELECT marker, count(*) FROM markers WHERE account = ?1 AND world = ?2 AND day LIKE ?3 GROUP BY marker",
            account, world, dayPattern),
        markerCount(call, world));
}

std::vector<int> totalCounts(const Call& call, AccountId account, World world) {
    return countsOn(call, account, world, "%");
}

}  // namespace

Json reportMarkers(const Call& call) {
    const AccountId account = keyedAccount(call);
    // The list is checked in full before the first marker is counted. The reply then already
    // includes these markers.
    for (const int marker : call.ids("marker_id", markerCount(call, call.world))) countMarker(call, account, marker);
    return markerCounts(call);
}

Json markerCounts(const Call& call) {
    const AccountId account = keyedAccount(call);
    const auto daily = countsOn(call, account, call.world, call.today()),
               total = totalCounts(call, account, call.world);
    // The game matches these by position, so every marker is listed.
    Json::Array markers;
    for (int id = 0; id < markerCount(call, call.world); ++id)
        markers.push_back(Json::object({{"marker_id", std::to_string(id)},
                                        {"unlock", int(total[id] > 0)},
                                        {"daily", daily[id]},
                                        {"total", total[id]}}));
    return success("Markers", markers);
}

Json reportPackagings(const Call& call) {
    const AccountId account = keyedAccount(call);
    for (const int packaging : call.ids("sticker_id", call.rules.castlePackagings))
        call.db.run("INSERT OR IGNORE INTO packagings VALUES (?1, ?2)", account, packaging);
    return success("Successfully saved stickers");
}

// The latest report replaces the stored level, even with a lower one.
Json reportLevel(const Call& call) {
    call.db.run("INSERT OR REPLACE INTO levels VALUES (?1, ?2, ?3, ?4)", keyedAccount(call), call.world,
                call.number("marker_id", 0, markerCount(call, call.world) - 1),
                call.number("marker_level", 0, highestLevel));
    return success("Successfully saved level");
}

Json claimBadge(const Call& call) {
    const AccountId account = keyedAccount(call);
    const int badge = call.number("badge_id", 0, badgeCount - 1);
    // RETURNING gives a row only when the badge was really inserted, so claiming it again succeeds
    // but earns no second reward.
    const bool isNew =
        call.db.any("INSERT OR IGNORE INTO badges VALUES (?1, ?2, ?3) RETURNING 1", account, call.world, badge);
    // The castle posts a badge's reward itself.
    if (isNew && call.world == racing) credit(call, account, racingBadgeArea, call.rules.racingBadgeRewards.at(badge));
    return success("Successfully unlocked badge");
}

void countMarker(const Call& call, AccountId account, int marker) {
    call.db.run("INSERT OR IGNORE INTO markers VALUES (?1, ?2, ?3, ?4)", account, call.world, marker, call.today());
}

Json ownedMarkers(const Call& call, AccountId account, World world) {
    Json::Array counts;
    // The racing world takes only "1" for owned.
    for (const int count : totalCounts(call, account, world))
        counts.emplace_back(std::to_string(world == racing ? std::min(count, 1) : count));
    return counts;
}

Json claimedBadges(const Call& call, AccountId account, World world) {
    // The constant 1 becomes the value at each claimed id: badges 0 and 3 give 1, 0, 0, 1 and
    // zeros after that.
    return toJson(
        byId(call.db.run("SELECT badge, 1 FROM badges WHERE account = ?1 AND world = ?2", account, world), badgeCount));
}

// Levels are stored for both worlds, but this list holds the racing ones.
Json carLevels(const Call& call, AccountId account) {
    return toJson(
        byId(call.db.run("SELECT marker, level FROM levels WHERE account = ?1 AND world = ?2", account, racing),
             markerCount(call, racing)));
}

}  // namespace rz::server
