/*
 * Keeps each board as one text under the scene's name plus "_Lead", four fields to a run.
 */
#include "racing_ui/kit/TimeBoard.h"

#include "engine/core/Text.h"
#include "engine/storage/Prefs.h"

namespace rz::racing {

constexpr std::size_t fieldsPerRun = 4;

std::vector<PlayerScoreCompare> loadTimeBoard(const std::string& scene) {
    const std::vector<std::string> fields = split(prefs().getText(scene + "_Lead"), ',');
    std::vector<PlayerScoreCompare> runs;
    // Only whole groups of four are read, so whatever follows the last comma is ignored. The time
    // comes from the fourth field; the second is not looked at.
    for (std::size_t first = 0; first + fieldsPerRun <= fields.size(); first += fieldsPerRun) {
        const std::optional<int> total = parseInt(fields[first + fieldsPerRun - 1]);
        if (total && *total >= 0)
            runs.push_back({fields[first], *total});
        else
            log::warning("The time board of {} has a damaged entry", scene);
    }
    return runs;
}

void saveTimeBoard(const std::string& scene, const std::vector<PlayerScoreCompare>& runs) {
    std::string board;
    // Names are written as they are, so a name with a comma would shift every field after it.
    for (const auto& [name, total] : runs) board += fmt::format("{},{},,{},", name, total, total);
    prefs().setText(scene + "_Lead", board);
}

// For 75500 the parts are 1, 75 % 60 = 15 and 500. Minutes run on past 59.
std::string boardTime(int milliseconds) {
    return fmt::format("{:02}:{:02}:{:03}", milliseconds / 60'000, milliseconds / 1000 % 60, milliseconds % 1000);
}

}  // namespace rz::racing
