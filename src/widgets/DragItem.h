#pragma once

#include "engine/ui/Widget.h"

namespace rz {

/// Follows the finger that picks it up. Its children are its look.
class DragItem : public Widget {
public:
    DragItem() { touchable = true; }

    std::function<void()> onPickUp, onMove;
    /// Says whether the drop counts. If it does not, the item flies back to where it rests.
    std::function<bool()> onDrop;
    bool locked = false;

    bool carried() const { return carried_; }
    /// Whether the item's middle lies on another widget.
    bool isOver(const Widget& target) const { return target.screenRect().contains(screenRect().center()); }
    void flyBack();

protected:
    void onDisable() override;
    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch&, bool) override;
    bool wantsDrag(Vec2) const override { return carried_; }

private:
    Vec2 grip_;
    RoutineHandle flight_;
    bool carried_ = false;
};

}  // namespace rz
