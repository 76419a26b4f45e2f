/*
 * Ranks families by points or by invitations, for the leaderboards and for the winners in a login
 * reply. `standings` builds the complete sorted list, `top` cuts it to the rows shown, and a row
 * function gives them the shape that the receiver expects. A board also looks up the asking family
 * in the uncut list, so a family below the rows shown still learns its rank.
 */
#include "server/api/Boards.h"

#include <algorithm>

#include "server/api/Scores.h"

namespace rz::server {
namespace {

constexpr std::size_t rowsShown = 10, winnersNamed = 5;
// A LIKE pattern that matches any month.
const std::string allMonths = "%";
constexpr const char* monthNames[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                      "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};

enum class RankBy { Points, Invitations };

struct Standing {
    std::string parent, child;
    // `receiptPoints` is the part of `points` that came from the world's receipt area, so the two
    // must not be added together.
    int points, receiptPoints, invited;
    int score = 0, rank = 0;
};

std::vector<Standing> standings(const Call& call, World world, const std::string& month, RankBy by) {
    // World and month are conditions of the join, not of WHERE, so a family without matching
    // scores keeps its row and can still rank by invitations. The count of invitations ignores
    // both world and month.
    const auto rows = call.db.run(R"(
        SELECT parent, child, sum(points), sum(points) FILTER (WHERE area = ?3),
               (SELECT count(*) FROM accounts invited WHERE invited.upline = a.id)
        FROM accounts a LEFT JOIN scores ON account = a.id AND world = ?1 AND month LIKE ?2
        WHERE child NOT NULL GROUP BY a.id)",
                                  world, month, world == racing ? racingReceiptArea : castleReceiptArea);

    std::vector<Standing> all;
    for (const auto& row : rows) {
        Standing family{row.text(0), row.text(1), row.number(2), row.number(3), row.number(4)};
        family.score = by == RankBy::Points ? family.points : family.invited;
        if (family.score > 0) all.push_back(family);
    }
    // Negating the score puts the highest first, and equal scores follow the child's name, which
    // keeps their order the same from one request to the next.
    std::ranges::sort(all, {}, [](const Standing& family) { return std::pair(-family.score, family.child); });
    // Scores of 50, 40, 40 and 30 get the ranks 1, 2, 2 and 4. This relies on the sort above, as a
    // tie is seen only between neighbours.
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i].rank = i > 0 && all[i].score == all[i - 1].score ? all[i - 1].rank : int(i) + 1;
    return all;
}

Json::Array top(const std::vector<Standing>& all, std::size_t count, Json (*toRow)(const Standing&)) {
    Json::Array rows;
    for (std::size_t i = 0; i < std::min(count, all.size()); ++i) rows.push_back(toRow(all[i]));
    return rows;
}

Json rowOf(const Standing& family, Json::Members particulars) {
    Json row = Json::object({{"parent_uname", family.parent},
                             {"userName", family.child},
                             {"badge_winner", ""},
                             {"total_downline", std::to_string(family.invited)},
                             {"game_store", family.receiptPoints}});
    for (auto& [key, value] : particulars) row.set(key, std::move(value));
    return row;
}

// The racing board takes its score as text, the castle board as a number.
Json racingRow(const Standing& family) {
    return rowOf(family,
                 {{"Score", std::to_string(family.score)}, {"game_total", family.points}, {"ranks", family.rank}});
}

// Receipt points are split off here: 120 points with 30 from receipts give a `game_score` of 90
// beside a `game_store` of 30.
Json castleRow(const Standing& family) {
    return rowOf(
        family,
        {{"game_score", family.points - family.receiptPoints}, {"Score", family.score}, {"Rangking", family.rank}});
}

// The form names the parent but the search goes by child, whose name registration keeps unique. A
// family that is unknown or has no score gets "-" and 0.
Json ownRank(const Call& call, const std::vector<Standing>& all) {
    const auto rows = call.db.run("SELECT child FROM accounts WHERE parent = ?1", call.text("parent_uname"));
    const std::string child = rows.empty() ? "" : rows.front().text(0);
    const auto own = std::ranges::find(all, child, &Standing::child);
    const bool ranked = own != all.end();
    return Json::object({{"userNamePlayer", child},
                         {"RankingPlayer", ranked ? std::to_string(own->rank) : "-"},
                         {"ScorePlayer", ranked ? own->score : 0}});
}

Json board(const Call& call, std::string_view title, const std::string& month, RankBy by) {
    const auto all = standings(call, call.world, month, by);
    const bool isRacing = call.world == racing;
    return success(fmt::format("{} Leaderboard {}", isRacing ? "Vrumbo" : "Castle", title),
                   Json::object({{"leaderboard", top(all, rowsShown, isRacing ? racingRow : castleRow)},
                                 {"self_ranks", ownRank(call, all)}}));
}

// Covers both worlds whatever `call.world` says, since a login belongs to neither. `is_show` turns
// "false" only when both lists are empty.
Json winners(const Call& call, const std::string& month, const char* title, Json (*toRow)(const Standing&)) {
    const auto ofCastle = top(standings(call, castle, month, RankBy::Points), winnersNamed, toRow);
    const auto ofRacing = top(standings(call, racing, month, RankBy::Points), winnersNamed, toRow);
    return Json::object({{"is_show", ofCastle.empty() && ofRacing.empty() ? "false" : "true"},
                         {"message", title},
                         {"castle_leaderboard", ofCastle},
                         {"vrumbo_leaderboard", ofRacing}});
}

}  // namespace

Json monthlyBoard(const Call& call) { return board(call, "Monthly", monthOf(call.now), RankBy::Points); }
Json grandBoard(const Call& call) { return board(call, "Grand", allMonths, RankBy::Points); }
Json referralBoard(const Call& call) { return board(call, "Downline", allMonths, RankBy::Invitations); }

Json lastMonthsWinners(const Call& call) {
    // Going back by the day of the month lands on the last day of the month before: 15 March less
    // 15 days is the end of February, and 1 January less one day is 31 December of the previous
    // year.
    const DateTime lastMonth = call.now.plusDays(-call.now.parts().day);
    return winners(call, monthOf(lastMonth), monthNames[lastMonth.parts().month - 1],
                   [](const Standing& family) { return Json(family.child); });
}

// Both lists use the castle's row shape here, the racing one too.
Json grandStandings(const Call& call) { return winners(call, allMonths, "Grand", castleRow); }

}  // namespace rz::server
