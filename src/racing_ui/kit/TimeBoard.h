#pragma once

#include <string>
#include <vector>

// Each track scene has a board of time-trial runs in the stored settings: "name,time,,time," for every run.
namespace rz::racing {

struct PlayerScoreCompare {
    std::string name;
    int total = 0;  ///< milliseconds
};

/// In the order they were entered. A damaged entry is left out.
std::vector<PlayerScoreCompare> loadTimeBoard(const std::string& scene);
void saveTimeBoard(const std::string& scene, const std::vector<PlayerScoreCompare>& runs);

/// "01:15:500".
std::string boardTime(int milliseconds);

}  // namespace rz::racing
