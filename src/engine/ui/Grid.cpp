/*
 * Counts the shown children first, since both the grid's own size and the centring of each row
 * depend on the total.
 */
#include "engine/ui/Grid.h"

namespace rz {

void Grid::arrange() {
    int count = 0;
    forEachShownChild([&](Widget&) { ++count; });
    const int rows = (count + columns - 1) / columns;
    const Vec2 pitch = cell + gap;
    layout.size = glm::max(Vec2(std::min(count, columns), rows) * pitch - gap, 0.f) + 2.f * padding;
    layout.stretch = {};

    int index = 0;
    forEachShownChild([&](Widget& child) {
        const int row = index / columns, column = index++ % columns;
        // Five children in three columns make two rows; the last holds 2, at columns -0.5 and 0.5.
        const int inRow = std::min(columns, count - row * columns);
        child.layout = centered(Vec2(column - (inRow - 1) / 2.f, (rows - 1) / 2.f - row) * pitch, cell);
    });
}

}  // namespace rz
