#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace rz::study {

struct BoardLayout {
    int upToCards = 0;
    int perLine = 2;  ///< cards in a column
    Vec2 cell;
    float cardScale = 1;
    RZ_FIELDS(upToCards, perLine, cell, cardScale)
};

/// content/castle/study/rules.json.
struct StudyRules {
    int gameSeconds = 10;
    std::string BGImageName;
    std::vector<std::string> puzzles;  ///< a board of n cards uses the first n / 2
    std::vector<BoardLayout> layouts;  ///< by rising card count
    RZ_FIELDS(gameSeconds, BGImageName, puzzles, layouts)
};

}  // namespace rz::study
