/*
 * Builds a leaderboard page and switches its panel between a notice and a list of rows. Both go
 * through showNotice(), which clears the old rows first, so that two answers never mix. A tab only
 * records its board and calls onChoose; fetching the rows and showing them is left to the page's
 * owner.
 */
#include "shell/boards/BoardView.h"

#include "shell/account/LoginState.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"
#include "widgets/Tabs.h"

namespace rz {
namespace {

constexpr const char* medals[]{"prop/1st-place-medal", "prop/2nd-place-medal", "prop/3rd-place-medal"};

}  // namespace

BoardView::BoardView() {
    Plate& panel = addPlate(*this, {Anchor::Center, {150, -52}, {880, -144}, {0, 1}}, panelPlate());
    list_ = addScrollView(panel, "leaderboardlist", fill({16, 60}, {0, 42}), 1, {810, 66}, {0, 8});
    list_->content().padding = {0, 8};
    noticePicture_ = sway(addPicture(panel, centered({0, 110}, {150, 150}), {}), {.bob = 5, .rock = 4});
    noticeText_ = addLabel(panel, centered({0, -30}, {700, 100}), "", inkText(32));
    ownStrip = addPlate(panel, band(Anchor::Bottom, 28, 68, 34), {.color = theme().ink, .corner = 22});
    addTabColumn(*this, {-465, 70},
                 {{"monthly", "Bulanan", "prop/spiral-calendar"},
                  {"grand", "Grand", "prop/crown"},
                  {"referral", "Referral", "prop/handshake"}},
                 [this](int tab) {
                     // The tab's position is cast to the enum, so the tabs above must keep the
                     // order of backend::Board. onChoose must be set by then, since calling an
                     // empty std::function throws.
                     chosen_ = backend::Board(tab);
                     onChoose();
                 });
}

void BoardView::showFailure() {
    if (loginState().sign)
        showNotice("prop/satellite-antenna", "Peringkat belum bisa dimuat. Periksa koneksi internetmu, ya.");
    else
        showNotice("prop/memo", "Ajak Ayah atau Bunda mendaftar untuk ikut papan peringkat.");
}

void BoardView::showNotice(PictureRef picture, std::string text) {
    list_->content().node().destroyChildren();
    list_->scrollToStart();
    noticePicture_->picture = std::move(picture);
    ownStrip->hide();
    noticeText_->setText(std::move(text));
}

void BoardView::showRows(const std::vector<Row>& rows) {
    rows.empty() ? showNobody() : showNotice({}, "");
    // Both branches above hide the strip, so it has to be shown after them. It appears even when
    // there are no rows.
    ownStrip->show();
    for (int i = 0; i < std::min(int(rows.size()), rowsShown); ++i) addRow(rows[i]);
}

void BoardView::addRow(const Row& entry) {
    Plate& row = addPlate(list_->content(), {}, wellPlate());
    if (entry.parentName == loginState().account().parent_uname) row.style.color = mix(palette::gold, white, 0.55f);
    addLabel(row, at(Anchor::Left, {14, 0}, {52, 56}), std::to_string(entry.rank), inkText(32));
    // Ranks count from 1 and medals from 0: rank 3 takes medals[2], rank 4 gets none, and a rank
    // of 0 must not index the array.
    if (entry.rank >= 1 && entry.rank <= std::ssize(medals))
        addPicture(row, at(Anchor::Left, {68, 0}, {56, 56}), medals[entry.rank - 1]);
    addLabel(row, at(Anchor::Left, {138, 0}, {440, 56}), entry.name, inkText(32).aligned(Anchor::Left).onOneLine());
    addLabel(row, at(Anchor::Right, {-24, 0}, {200, 56}), entry.score,
             inkText(34).colored(theme().secondary).aligned(Anchor::Right).onOneLine());
}

}  // namespace rz
