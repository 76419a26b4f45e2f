/*
 * Turns a written route into a solved layout, and follows the flow through cables as they lie.
 * Both rest on the same idea: a cable's sides are steps to its neighbours, so leaving by one side
 * means entering the next cell by the opposite one.
 */
#include "racing_ui/pit_stop/CableLayout.h"

#include "engine/core/Log.h"

namespace rz::racing {
namespace {

IVec2 stepOf(char letter) {
    switch (letter) {
        case 'R': return {1, 0};
        case 'L': return {-1, 0};
        case 'U': return {0, 1};
        case 'D': return {0, -1};
        default: fail("'{}' is no step of a cable route", letter);
    }
}

}  // namespace

bool isSlot(IVec2 cell) { return cell == glm::clamp(cell, IVec2(0), boardSlots - 1); }

// The first letter is the start piece's exit, and each later one is the exit of a new piece. Row 0
// with "RURRRR" gives pieces at (0, 0), (0, 1), (1, 1), (2, 1) and (3, 1), and the end piece at
// (4, 1). An empty route throws at steps.at(0).
PuzzleBehaviour CableRoute::layout() const {
    PuzzleBehaviour solved{.startPoint = {{-1, row}, {}, stepOf(steps.at(0))}};
    ScriptCable last = solved.startPoint;
    for (const char letter : steps.substr(1)) {
        last = {last.cell + last.to, -last.to, stepOf(letter)};
        if (!isSlot(last.cell) || std::ranges::count(solved.puzzlePiece, last.cell, &ScriptCable::cell))
            fail("the cable route {} leaves the board or crosses itself", steps);
        solved.puzzlePiece.push_back(last);
    }
    solved.endPoint = {last.cell + last.to, -last.to, {}};
    if (solved.endPoint.cell.x != boardSlots.x) fail("the cable route {} stops short of the end", steps);
    return solved;
}

std::vector<int> followFlow(const ScriptCable& start, const std::vector<ScriptCable>& cables) {
    std::vector<int> reached;
    const auto nextAfter = [&](const ScriptCable& tip) {
        // Skipping what was already reached keeps the flow from turning back and makes sure that
        // it ends, even in a loop.
        for (int i = 0; i < std::ssize(cables); ++i)
            if (cables[i].joins(tip) && !std::ranges::count(reached, i)) return i;
        return -1;
    };
    for (int next = nextAfter(start); next >= 0; next = nextAfter(cables[next])) reached.push_back(next);
    return reached;
}

}  // namespace rz::racing
