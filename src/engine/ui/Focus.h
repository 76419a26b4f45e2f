#pragma once

#include <map>
#include <span>

#include "engine/ui/Widget.h"

namespace rz {

/// Works the interface by keys and pad: arrows, Tab and the pad's cross move a ring from control to control,
/// Return or A presses, Escape or B goes back.
class Focus {
public:
    Widget* selected() const { return selected_.get(); }
    void select(Widget* widget);
    /// Where a step from `from` leads, in place of the nearest control in that direction.
    void link(Widget& from, IVec2 direction, Widget& to) { links_.push_back({from, direction, to}); }
    /// Off while a screen needs every key for itself. A new scene switches it on again.
    bool enabled = true;

    /// The ring shows from the first key, and hides at the first touch.
    bool ringShown() const { return ringShown_ && selected_; }
    void hideRing() { ringShown_ = false; }
    /// `reachable` lists the widgets that no pop-up covers, in drawing order.
    void update(std::span<Widget* const> reachable, IVec2 step);
    /// The direction that was pressed in this frame, if any.
    IVec2 takeStep();
    static bool keyOrButtonPressed();

private:
    struct Link {
        Ref<Widget> from;
        IVec2 direction;
        Ref<Widget> to;
    };

    Widget* neighbour(std::span<Widget* const> controls, IVec2 direction) const;

    Ref<Widget> selected_;
    std::vector<Link> links_;
    IVec2 stick_;
    bool ringShown_ = false;
};

}  // namespace rz
