#pragma once

#include "engine/ui/Widget.h"

namespace rz {

/// Places its shown children in rows of equal cells, centred, and sizes itself to hold them. A hidden child
/// leaves no gap. Add children with any layout; `{}` will do.
class Grid : public Widget {
public:
    static constexpr int oneRow = 1 << 20;

    Grid(int columns, Vec2 cell, Vec2 gap) : columns(columns), cell(cell), gap(gap) {}

    int columns;
    Vec2 cell, gap;
    Vec2 padding;

private:
    void arrange() override;
};

}  // namespace rz
