/*
 * Builds the data of the login replies. Both profiles start from `family`, which reads the account
 * and issues new keys, and then add progress: the full one adds lists for both worlds, the winners
 * and the invited families, the short one just two totals. Building a profile therefore writes to
 * the database and should happen once per login.
 */
#include "server/api/Profile.h"

#include "server/api/Boards.h"
#include "server/api/Collection.h"
#include "server/api/Keys.h"
#include "server/api/Receipts.h"
#include "server/api/Scores.h"

namespace rz::server {
namespace {

constexpr int trackCount = 15;

Json family(const Call& call, AccountId account) {
    // The left join keeps a family that nobody invited. `at(0)` throws if the account does not
    // exist, so callers must pass an id they have found or created.
    const Database::Row row = call.db
                                  .run(R"(
        SELECT a.gids, a.parent, a.child, a.birthday, a.province, a.gender, a.referral_code, upline.parent
        FROM accounts a LEFT JOIN accounts upline ON upline.id = a.upline WHERE a.id = ?1)",
                                       account)
                                  .at(0);
    const Keys keys = issueKeys(call, account);
    return Json::object({{"gids", row.text(0)},
                         {"email", emailOf(row.text(0))},
                         {"parent_uname", row.text(1)},
                         {"user_key", keys.userKey},
                         {"user_name", row.text(2)},
                         {"birthday", row.text(3)},
                         {"propinsi", row.text(4)},
                         {"gender", row.text(5)},
                         {"referral_code", row.text(6)},
                         {"access_token", keys.accessToken},
                         {"upline_name", row.text(7)}});
}

// Gives the keys `game0` to `game14`, with the track number serving as the score area.
Json trackScores(const Call& call, AccountId account) {
    Json scores;
    for (int track = 0; track < trackCount; ++track)
        scores.set(fmt::format("game{}", track), areaScore(call, account, racing, track));
    return scores;
}

// With three families invited, of which two have played, `downline` is "3" and `missions` is "2".
// Both go out as text.
void addReferrals(Json& profile, const Call& call, AccountId account) {
    Json::Array names;
    int played = 0;
    for (const auto& row : call.db.run("SELECT id, parent FROM accounts WHERE upline = ?1 ORDER BY id", account)) {
        names.emplace_back(row.text(1));
        played += hasPlayed(call, row.number(0));
    }
    const std::string invited = std::to_string(names.size());
    profile.set("referral", Json::object({{"downline", names}, {"score", invited}}));
    profile.set("downline_status", Json::object({{"missions", std::to_string(played)}, {"downline", invited}}));
}

}  // namespace

Json fullProfile(const Call& call, AccountId account) {
    Json profile = family(call, account);
    // The game's keys call the racing world "vrumbo", so the prefix is paired with the world here.
    for (const auto& [world, name] : {std::pair{racing, "vrumbo"}, {castle, "castle"}}) {
        profile.set(fmt::format("{}_marker", name), ownedMarkers(call, account, world));
        profile.set(fmt::format("{}_badge", name), claimedBadges(call, account, world));
        profile.set(fmt::format("{}_ticket_marker", name), markersFromReceipts(call, account, world));
    }
    profile.set("vrumbo_scores", trackScores(call, account));
    profile.set("vrumbo_marker_levels", carLevels(call, account));
    // These two rank all families and do not depend on the account.
    profile.set("monthly", lastMonthsWinners(call));
    profile.set("grandly", grandStandings(call));
    addReferrals(profile, call, account);
    return profile;
}

Json shortProfile(const Call& call, AccountId account) {
    Json profile = family(call, account);
    // Read straight from the form, because `text` would refuse a token over 200 characters, while
    // `provenIdentity` has already accepted up to 4096.
    profile.set("userToken", std::string(call.form["tokens"]));
    profile.set("castle_scores", totalScore(call, account, castle));
    // A single total here, whereas the full profile has an object with a score per track under the
    // same key.
    profile.set("vrumbo_scores", totalScore(call, account, racing));
    return profile;
}

}  // namespace rz::server
