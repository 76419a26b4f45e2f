#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Interface.h"

namespace rz::racing {

/// Of several buttons with an arrow each, shows the arrow of the one under the mouse, or else of the one with the
/// focus.
class VKT_ButtonTasks : public Component {
public:
    void add(Widget& button, Widget& arrow) { slots_.push_back({&button, &arrow}); }

private:
    struct Slot {
        Widget *button, *objArrow;
    };

    void update() override {
        const Widget* hovered = ui().focus.ringShown() ? nullptr : ui().widgetAt(input().pointer().position);
        const bool hoversSlot = std::ranges::find(slots_, hovered, &Slot::button) != slots_.end();
        for (const Slot& slot : slots_)
            slot.objArrow->show(slot.button == (hoversSlot ? hovered : ui().focus.selected()));
    }

    std::vector<Slot> slots_;
};

}  // namespace rz::racing
