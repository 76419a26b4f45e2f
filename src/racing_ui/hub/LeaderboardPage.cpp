#include "racing_ui/hub/LeaderboardPage.h"

#include "racing_ui/PostToDatabase.h"
#include "racing_ui/hub/Hub.h"
#include "racing_ui/hub/OncePerRun.h"
#include "racing_ui/hub/Showroom.h"
#include "shell/account/LoginState.h"
#include "shell/backend/Addresses.h"
#include "shell/backend/Fetch.h"
#include "widgets/Popup.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

constexpr int rowsShown = 10;

constexpr const char* medals[] = {"prop/1st-place-medal", "prop/2nd-place-medal", "prop/3rd-place-medal"};

}  // namespace

LeaderboardPage::LeaderboardPage(Hub& hub) : Page(hub) {
    addHeader("Peringkat", to(&Hub::MainMenu));
    Plate& panel = addPlate(*this, {Anchor::Center, {140, -52}, {920, -144}, {0, 1}}, panelPlate());
    leaderboardlist = addScrollView(panel, "leaderboardlist", fill({16, 60}, {0, 42}), 1, {850, 66}, {0, 8});
    leaderboardlist->content().padding = {0, 8};
    status_ = addLabel(panel, fill({80, 120}, {0, 40}), "", inkText(32));
    Plate& own = addPlate(panel, band(Anchor::Bottom, 28, 68, 34), {.color = palette::navy, .corner = 22});
    yourrank =
        addLabel(own, {Anchor::Left, {24, 0}, {}, {0.42f, 1}}, "", TextStyle{30}.aligned(Anchor::Left).onOneLine());
    yourscore = addLabel(own, {Anchor::Right, {-24, 0}, {}, {0.5f, 1}}, "",
                         TextStyle{30, palette::gold}.aligned(Anchor::Right).onOneLine());

    addTabs({{"monthly", "Bulanan", "prop/spiral-calendar"},
             {"grand", "Grand", "prop/crown"},
             {"referral", "Referral", "prop/handshake"}},
            [this](int tab) { switchTo(backend::Board(tab)); });
    sway(addPicture(*this, centered({-490, -218}, {210, 250}), "racing/vrumbo/cheer"), {.bob = 4, .period = 1.2f});
}

void LeaderboardPage::opened() {
    hub.showroom->showScenery("future", true);
    if (!oncePerRun.bannerHadiahMuncul) hub.run(BannerHadiah());
    switchTo(kategori_);
}

void LeaderboardPage::switchTo(backend::Board kategori) {
    kategori_ = kategori;
    // A late reply for another tab must not fill this one.
    fetching_.stop();
    fetching_ = run(fetch());
}

Routine LeaderboardPage::fetch() {
    leaderboardlist->content().node().destroyChildren();
    leaderboardlist->scrollToStart();
    yourrank->setText("");
    yourscore->setText("");
    status_->setText("Memuat peringkat...");
    const auto leaderboard = co_await PostToDatabase::GetLeaderBoard(kategori_);
    if (!leaderboard) {
        status_->setText(loginState().sign ? "Peringkat belum bisa dimuat. Periksa koneksi internetmu, ya."
                                           : "Ajak Ayah atau Bunda mendaftar untuk ikut papan peringkat.");
        co_return;
    }
    const auto& [rows, self] = leaderboard->data;
    status_->setText(rows.empty() ? "Belum ada juara. Ayo jadi yang pertama!" : "");
    for (int i = 0; i < rowsShown && !rows.empty(); ++i)
        addRow(i + 1, i < std::ssize(rows) ? rows[i] : JsonLeaderBoard::Row{});
    yourrank->setText("YOUR RANK : {}", self.RankingPlayer);
    yourscore->setText("YOUR SCORE : {}", self.ScorePlayer);
}

void LeaderboardPage::addRow(int rank, const JsonLeaderBoard::Row& entry) {
    Plate& row = addPlate(leaderboardlist->content(), {}, wellPlate());
    if (!entry.userName.empty() && entry.parent_uname == loginState().account().parent_uname)
        row.style.color = mix(palette::gold, white, 0.55f);
    const Layout place = at(Anchor::Left, {16, 0}, {56, 56});
    if (rank <= std::ssize(medals))
        addPicture(row, place, medals[rank - 1]);
    else
        addLabel(row, place, std::to_string(rank), inkText(32));
    addLabel(row, at(Anchor::Left, {92, 0}, {480, 56}), entry.userName, inkText(32).aligned(Anchor::Left).onOneLine());
    addLabel(row, at(Anchor::Right, {-24, 0}, {200, 56}), entry.Score,
             inkText(34).colored(palette::blue).aligned(Anchor::Right).onOneLine());
}

Routine LeaderboardPage::BannerHadiah() {
    oncePerRun.bannerHadiahMuncul = true;
    const PictureRef picture = co_await backend::fetchPicture(address::banner("hadiahqv.png"));
    if (!picture) co_return;
    Popup& banner = addPopup(*this, "bannerHadiahGO", "", {1008, 596});
    addPicture(banner.panel(), fill({24, 24}, {0, 4}), picture);
    banner.addCloseButton();
    banner.show();
}

}  // namespace rz::racing
