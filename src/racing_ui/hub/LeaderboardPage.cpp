/*
 * Shows the chosen board, with the player's own rank and score in the strip. Opening the page and
 * choosing a tab both lead to refresh, which stops a fetch still under way and starts one for the
 * board now chosen. Beside that, the first visit of a run loads and shows the prize banner.
 */
#include "racing_ui/hub/LeaderboardPage.h"

#include "racing_ui/PostToDatabase.h"
#include "racing_ui/hub/Hub.h"
#include "racing_ui/hub/OncePerRun.h"
#include "racing_ui/hub/Showroom.h"
#include "shell/backend/Addresses.h"
#include "shell/backend/Fetch.h"
#include "widgets/BannerPopup.h"
#include "widgets/Sway.h"

namespace rz::racing {

LeaderboardPage::LeaderboardPage(Hub& hub) : Page(hub), board_(add<BoardView>("board", fill())) {
    addHeader("Peringkat", to(&Hub::MainMenu));
    board_->onChoose = [this] { refresh(); };
    Plate& own = *board_->ownStrip;
    // The two labels share one line: in a strip 1000 wide they take 420 and 500, and the margins
    // 24 each, which leaves 32 between them.
    yourrank =
        addLabel(own, {Anchor::Left, {24, 0}, {}, {0.42f, 1}}, "", TextStyle{30}.aligned(Anchor::Left).onOneLine());
    yourscore = addLabel(own, {Anchor::Right, {-24, 0}, {}, {0.5f, 1}}, "",
                         TextStyle{30, palette::gold}.aligned(Anchor::Right).onOneLine());
    sway(addPicture(*this, centered({-465, -218}, {210, 250}), "racing/vrumbo/cheer"), {.bob = 4, .period = 1.2f});
    firstFocus = node().find("monthly")->get<Button>();
}

void LeaderboardPage::opened() {
    hub.showroom->showScenery("future", true);
    if (!oncePerRun.bannerHadiahMuncul) hub.run(BannerHadiah());
    refresh();
}

void LeaderboardPage::refresh() {
    // A late reply for another tab must not fill this one.
    fetching_.stop();
    fetching_ = run(fetch());
}

Routine LeaderboardPage::fetch() {
    board_->showLoading();
    const auto leaderboard = co_await PostToDatabase::GetLeaderBoard(board_->chosen());
    if (!leaderboard) co_return board_->showFailure();

    // Places are counted from the order of the reply: the list is still empty at the first row,
    // which gets 0 + 1 = 1.
    std::vector<BoardView::Row> rows;
    for (const JsonLeaderBoard::Row& row : leaderboard->data.leaderboard)
        rows.push_back({int(rows.size()) + 1, row.parent_uname, row.userName, row.Score});
    board_->showRows(rows);
    yourrank->setText("YOUR RANK : {}", leaderboard->data.self_ranks.RankingPlayer);
    yourscore->setText("YOUR SCORE : {}", leaderboard->data.self_ranks.ScorePlayer);
}

Routine LeaderboardPage::BannerHadiah() {
    // Set before the wait, so that reopening the page while the picture loads starts no second
    // banner. If the picture fails to load, the banner is not tried again in this run.
    oncePerRun.bannerHadiahMuncul = true;
    const PictureRef picture = co_await backend::fetchPicture(address::banner("hadiahqv.png"));
    if (!picture) co_return;
    auto& banner = add<BannerPopup>("bannerHadiahGO", fill());
    banner.setPicture(picture);
    banner.show();
}

}  // namespace rz::racing
