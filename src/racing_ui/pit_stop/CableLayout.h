#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace rz::racing {

/// A board's slots, counted from the bottom left. The start piece stands one column to their left and the end piece
/// one to their right.
inline constexpr IVec2 boardSlots{4, 3};

/// A length of cable on a board.
struct ScriptCable {
    IVec2 cell;
    /// The sides where it opens, as steps to the neighbouring cell. A start or end piece has zero for one of them.
    IVec2 from, to;

    bool opens(IVec2 side) const { return side == from || side == to; }
    /// Side by side, and open toward each other.
    bool joins(const ScriptCable& other) const { return opens(other.cell - cell) && other.opens(cell - other.cell); }
};

/// One layout, solved.
struct PuzzleBehaviour {
    ScriptCable startPoint, endPoint;
    std::vector<ScriptCable> puzzlePiece;
};

/// A layout is written as the way from its start piece to its end piece, so none can be unsolvable.
struct CableRoute {
    int row = 0;        ///< of the start piece
    std::string steps;  ///< R, L, U or D each
    RZ_FIELDS(row, steps)

    /// Throws for a route that leaves the slots, crosses itself or ends anywhere but in the end piece's column.
    PuzzleBehaviour layout() const;
};

struct CableRoutes {
    std::vector<CableRoute> Kid, Parent;
    RZ_FIELDS(Kid, Parent)
};

bool isSlot(IVec2 cell);

/// The cables that the flow from `start` reaches, as indexes of `cables`, in the order it reaches them.
std::vector<int> followFlow(const ScriptCable& start, const std::vector<ScriptCable>& cables);

}  // namespace rz::racing
