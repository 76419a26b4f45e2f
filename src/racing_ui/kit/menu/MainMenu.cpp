/*
 * Keeps the index of the track on show in step with the preferences, and on the first run writes
 * the table's sample runs to the time boards.
 */
#include "racing_ui/kit/menu/MainMenu.h"

#include "engine/content/Table.h"
#include "engine/storage/Prefs.h"
#include "racing/championship/championshipM.h"
#include "racing_ui/kit/TimeBoard.h"

namespace rz::racing {

constexpr const char* lastShownKey = "LastTableLoaded";

MainMenu::MainMenu() : tables_(loadTable<std::vector<Table>>("racing/rules/track_table")) {
    // This test has to come before browse, which stores the key: the other way round the boards
    // would never be seeded.
    if (!prefs().has(lastShownKey)) {
        log::info("Start for the first Time");
        seedTimeBoards();
    }
    browse(prefs().getInt(lastShownKey));
    for (const Table& table : tables_)
        if (table.UnlockOrLock) unlockTrack(table.SceneName);
}

void MainMenu::browse(int step) {
    CurrentScene = indexAt(step);
    prefs().setInt(lastShownKey, CurrentScene);
}

int MainMenu::indexAt(int offset) const {
    const int count = int(tables_.size());
    // The remainder of a negative offset is negative, so count is added before the second one.
    // With 8 tracks, index 0 and offset -1 give (0 - 1 + 8) % 8 = 7. The table must not be empty.
    return (CurrentScene + offset % count + count) % count;
}

void MainMenu::seedTimeBoards() const {
    for (const Table& table : tables_) {
        std::vector<PlayerScoreCompare> runs;
        // Names and scores are paired by index, and a name without a score makes at() throw.
        for (std::size_t i = 0; i < table.Names.size(); ++i) runs.push_back({table.Names[i], table.Score.at(i)});
        saveTimeBoard(table.SceneName, runs);
    }
}

}  // namespace rz::racing
