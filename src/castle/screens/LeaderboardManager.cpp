/*
 * Fills the board view with the ranking the player chooses and writes the player's own place in
 * the strip. Loads of a board run under loading_, so a newer choice or a call of showTopTen() can
 * cut off an older one while it waits for its reply. The prize banner is fetched apart from this
 * and does not hold up the board.
 */
#include "castle/screens/LeaderboardManager.h"

#include "castle/cast/Cast.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "records/replies/Leaderboards.h"
#include "shell/backend/Addresses.h"
#include "shell/backend/Fetch.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::castle {

LeaderboardManager::LeaderboardManager() {
    addBackdrop(*this, "castle/backdrops/kingdom-day");
    addRibbon(*this, at(Anchor::Top, {150, -20}, {460, 84}), "Papan Peringkat");
    sway(addPicture(*this, centered({-465, -224}, {260, 260}), Character::knight().portrait(Character::Mood::Happy)),
         {.bob = 4, .period = 1.2f});
    addButton(*this, at(Anchor::TopRight, {-24, -22}, {200, 80}), {"Syarat", "prop/scroll", theme().secondary},
              Hyperlink);

    board_ = add<BoardView>("Board", fill());
    board_->onChoose = [this] { ChangeLeaderboardPage(); };
    TextuserRank_ = addLabel(*board_->ownStrip, fill({20, 4}), "", TextStyle{30}.onOneLine());
    bannerHadiahGO_ = add<BannerPopup>("PrizeBanner", fill());
}

void LeaderboardManager::onEnable() {
    if (!bannerHadiahMuncul) run(BannerHadiah());
    // The chosen board is fetched afresh whenever the screen is enabled.
    ChangeLeaderboardPage();
}

void LeaderboardManager::ChangeLeaderboardPage() {
    loading_.stop();  // a late reply for another board must not fill this one
    loading_ = run(InitializeData(board_->chosen()));
}

Routine LeaderboardManager::InitializeData(backend::Board board) {
    board_->showLoading();
    const backend::Reply reply = co_await backend::castleBoard(board).probeAndSend();
    // A refusal is well-formed too, and would read as an empty board.
    const auto PLB = !reply.failed() && reply.says("self_ranks") ? reply.as<Princessliderboard>() : std::nullopt;
    if (reply.sent() && reply.failed()) log::warning("{}", reply.error);
    // PLB is empty for a failed reply, for one without self_ranks and for one that cannot be read.
    // All three end here, before any row is built.
    if (!PLB) co_return board_->showFailure();

    std::vector<BoardView::Row> rows;
    for (const auto& row : PLB->data.leaderboard)
        rows.push_back({row.Rangking, row.parent_uname, row.userName, std::to_string(row.Score)});
    board_->showRows(rows);
    TextuserRank_->setText("Peringkat Kamu : {}  Score Kamu : {}", PLB->data.self_ranks.RankingPlayer,
                           PLB->data.self_ranks.ScorePlayer);
}

Routine LeaderboardManager::BannerHadiah() {
    const PictureRef picture = co_await backend::fetchPicture(address::banner("hadiahzr.png"));
    // The flag stays false without a picture, so the next showing of the screen tries again. Once
    // set, it holds for later instances too, being static.
    if (!picture) co_return;
    bannerHadiahGO_->setPicture(picture);
    bannerHadiahGO_->show();
    bannerHadiahMuncul = true;
}

void LeaderboardManager::Hyperlink() { application().openLink(address::termsPage()); }

void LeaderboardManager::showTopTen(const LeaderBoardData& board) {
    // A reply still on its way would otherwise replace these rows when it came.
    loading_.stop();
    // The second field of each row, the parent's name on the backend's boards, stays empty because
    // LeaderboardClass has none.
    std::vector<BoardView::Row> rows;
    for (const LeaderboardClass& row : board.TopTen)
        rows.push_back({row.Rangking, "", row.userName, std::to_string(row.Score)});
    board_->showRows(rows);
    TextuserRank_->setText("Preingkat Kamu : {}", board.UserRank.RangkingPlayer);
}

}  // namespace rz::castle
