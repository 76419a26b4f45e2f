#pragma once

#include "shell/backend/Commands.h"
#include "widgets/Basics.h"
#include "widgets/ScrollView.h"

namespace rz {

/// What both worlds' leaderboard pages show: the three boards' tabs, and a panel with the rows of the chosen one.
class BoardView : public Widget {
public:
    static constexpr int rowsShown = 10;

    BoardView();

    /// When the player chooses another tab.
    std::function<void()> onChoose;
    /// The dark strip under the rows, for the family's own rank and score.
    Ref<Plate> ownStrip;

    backend::Board chosen() const { return chosen_; }

    // Each of these takes the rows away.
    void showLoading() { showNotice("prop/hourglass-not-done", "Memuat peringkat..."); }
    void showNobody() { showNotice("prop/trophy", "Belum ada juara. Ayo jadi yang pertama!"); }
    /// To a guest it says that the boards need an account.
    void showFailure();

    struct Row {
        int rank;
        std::string parentName, name, score;
    };
    /// The first three places get a medal, and the family's own row is gold.
    void showRows(const std::vector<Row>& rows);

private:
    void showNotice(PictureRef picture, std::string text);
    void addRow(const Row& entry);

    backend::Board chosen_ = backend::Board::Monthly;
    Ref<ScrollView> list_;
    Ref<PictureBox> noticePicture_;
    Ref<Label> noticeText_;
};

}  // namespace rz
