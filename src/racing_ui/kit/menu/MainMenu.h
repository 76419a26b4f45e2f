#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace rz::racing {

/// The kit's table of tracks, and which of them is on show. Making it opens the tracks that are free from the start
/// and, the first time on a device, seeds their time boards.
class MainMenu {
public:
    struct Table {
        std::string SceneName;
        bool UnlockOrLock = false;  ///< open from the start
        /// The runs that its time board begins with, in milliseconds.
        std::vector<std::string> Names;
        std::vector<int> Score;
        RZ_FIELDS(SceneName, UnlockOrLock, Names, Score)
    };

    MainMenu();

    /// The scene of the track on show, or of a neighbour. The table has no ends.
    const std::string& scene(int offset = 0) const { return tables_[indexAt(offset)].SceneName; }
    void browse(int step);

private:
    int indexAt(int offset) const;
    void seedTimeBoards() const;

    std::vector<Table> tables_;
    int CurrentScene = 0;
};

}  // namespace rz::racing
