#pragma once

#include "engine/core/Service.h"
#include "engine/ui/Focus.h"

namespace rz {

/// Lays out and draws the canvases, and routes touches, keys and pads to their widgets.
class Interface : public Service<Interface> {
public:
    Focus focus;
    /// The text field that has the keyboard. A press anywhere else takes it away.
    Ref<Widget> editor;

    /// Whether the pointer's present press began on a widget. Code that reads `input().pointer()` for the world
    /// behind the interface leaves such a press alone.
    bool holdsPointer() const;
    /// The frontmost touchable widget under a screen point.
    Widget* widgetAt(Vec2 screenPoint) const;
    /// Every shown widget, in drawing order.
    std::vector<Widget*> shownWidgets() const;

    void layOut();
    void routeInput();
    void draw(Painter& painter);
    static void drawTree(Widget& widget, const Brush& ofParent);

private:
    struct Grip {
        Ref<Widget> widget;
        bool dragSettled = false;
    };

    void route(const Touch& touch);
    void routeWheel();
    void routeKeys();
    void handOverDrag(Grip& grip, const Touch& touch);

    std::map<int, Grip> grips_;
};

inline Interface& ui() { return Interface::current(); }

}  // namespace rz
