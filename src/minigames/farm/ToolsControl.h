#pragma once

#include "minigames/farm/FarmSlot.h"
#include "widgets/DragItem.h"

namespace rz::farm {

/// A place on a tray, with an icon to drag onto the slots that the tray serves. The icon goes to the last slot it
/// touched, also when it is let go beside it: small fingers overshoot.
class ToolsControl : public Widget {
public:
    ToolsControl(std::string name, Pick item, std::vector<Ref<FarmSlot>> slots);

    /// Null for a tool, which never runs out.
    const Produce* const kind;

    void showStock(int amount);
    /// Draws the eye, if there is something here to plant.
    void beckon();

private:
    void pickUp();
    void aim();
    void drop();

    Pick item_;
    std::vector<Ref<FarmSlot>> slots_;
    Ref<FarmSlot> selected_;
    Ref<DragItem> icon_;
    Ref<Label> count_;
};

}  // namespace rz::farm
