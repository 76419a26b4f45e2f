/*
 * Builds one row per need, an icon at the left and a bar at the right, and sets the bars from a
 * pet's record. `bars_` follows the order of `needs`, which the shared index in `showNeedsOf`
 * relies on.
 */
#include "castle/pets/NeedBars.h"

#include "widgets/Basics.h"

namespace rz::castle {

NeedBars::NeedBars(Vec2 rowSize, bool captioned) {
    Grid& rows = addGrid(*this, centered({}, {}), 1, rowSize, {});
    const float height = rowSize.y;
    for (const Need& need : needs) {
        Widget& row = rows.addGroup("need", centered({}, rowSize));
        addPicture(row, at(Anchor::Left, {}, Vec2(height * 0.9f)), need.icon);
        // A row of 200 by 40 has an icon of 36 and a bar of 160, which leaves a gap of 4.
        Bar& bar = row.add<Bar>("bar", at(Anchor::Right, {}, {rowSize.x - height, height * 0.72f}), need.color);
        if (captioned) addLabel(bar, fill(), need.caption, outlinedText(height * 0.42f));
        bars_.emplace_back(bar);
    }
}

void NeedBars::showNeedsOf(const DetailPetInfo& pet) {
    for (std::size_t i = 0; i < needs.size(); ++i) bars_[i]->value = needs[i].share(pet);
}

}  // namespace rz::castle
