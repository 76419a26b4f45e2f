/*
 * Shows the stored runs of one track as a scrolling list. UpdateLeaderboard loads, sorts and cuts
 * the runs, then replaces the rows with new ones, so it can be called again for another track.
 */
#include "racing_ui/kit/menu/TimeBoardPanel.h"

#include "engine/storage/Prefs.h"
#include "racing_ui/kit/KitPage.h"
#include "racing_ui/kit/TimeBoard.h"
#include "racing_ui/kit/UpdateSpriteScale.h"

namespace rz::racing {
namespace {

void addRow(Widget& list, int position, const PlayerScoreCompare& run) {
    // Matched by name alone, so each listed run under the latest player's name is lit, not just
    // the newest.
    const bool isLatest = run.name == prefs().getText("LastTimeTrialPlayer");
    Plate& row = addPlate(list, {}, {.color = isLatest ? rgb(0xffe98a) : theme().well, .corner = 16});
    addPlaceMedal(row, at(Anchor::Left, {6, 0}, {50, 50}), position);
    addLabel(row, at(Anchor::Left, {66, 0}, {116, 44}), run.name, inkText(28).aligned(Anchor::Left).onOneLine());
    addLabel(row, at(Anchor::Right, {-12, 0}, {136, 44}), boardTime(run.total),
             inkText(26).aligned(Anchor::Right).onOneLine());
}

}  // namespace

TimeBoardPanel::TimeBoardPanel()
    : Plate(panelPlate()),
      txt_OnLeaderboard_LCD_Name(addLabel(*this, band(Anchor::Top, -42, 44, 24), "", inkText(28).onOneLine())),
      rows_(addScrollView(*this, "Runs", fill({20, 58}, {0, -34}), 1, {330, 58}, {0, 8})) {
    addRibbon(*this, at(Anchor::Top, {0, 28}, {300, 64}), "Waktu Terbaik");
}

void TimeBoardPanel::UpdateLeaderboard(const std::string& scene) {
    std::vector<PlayerScoreCompare> runs = loadTimeBoard(scene);
    // A stable sort keeps runs of equal time in their stored order.
    std::ranges::stable_sort(runs, {}, &PlayerScoreCompare::total);
    // Cut after sorting, so that the slowest drop out. The minimum keeps a short board from being
    // padded with blank runs: 60 become 50, but 7 stay 7.
    runs.resize(std::min(runs.size(), MaxScoreDisplay));

    txt_OnLeaderboard_LCD_Name.setText(trackOfScene(scene).name);
    rows_.content().node().destroyChildren();
    rows_.scrollToStart();
    for (int position = 0; const PlayerScoreCompare& run : runs) addRow(rows_.content(), ++position, run);
}

}  // namespace rz::racing
