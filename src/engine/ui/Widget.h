#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace rz {

struct Touch;

/// What a widget draws with. Its own space has the origin in its middle.
struct Brush {
    Painter& painter;
    Mat4 toClip;
    float opacity;
    float pixelsPerUnit;
    bool grey;

    Paint paint(Color color) const { return {.color = color.faded(opacity), .grey = grey}; }
};

/// A rectangle of the interface, one to a node; by itself an invisible group. Children are drawn over their parent,
/// later ones over earlier ones. The layout places the node, and its `localPosition` moves it from there, so zero
/// is always "at rest". On a screen canvas `node().position()` is in canvas units.
///
/// A page or a row is a subclass that builds its children in its constructor and keeps them as typed members.
class Widget : public Component {
public:
    Layout layout;
    /// These three reach the children too. Only the look changes: a swollen widget is touched where it rests.
    float opacity = 1, swell = 1;
    bool grey = false;
    bool touchable = false;  ///< takes the presses that land on it, keeping them from what is behind
    bool modal = false;      ///< keeps keys and pads from everything behind it
    bool clips = false;      ///< children neither show nor are touched outside it

    template <class T, class... Args>
    T& add(std::string name, Layout place, Args&&... args) {
        T* made = nullptr;
        node().spawn(std::move(name), [&](Node& child) {
            made = &child.add<T>(std::forward<Args>(args)...);
            made->layout = place;
            made->layOut(size());
        });
        return *made;
    }
    Widget& addGroup(std::string name, Layout place = fill()) { return add<Widget>(std::move(name), place); }

    Vec2 size() const { return size_; }
    Rect rect() const { return Rect::around({}, size_); }
    Rect screenRect() const;
    Vec2 toLocal(Vec2 screenPoint) const;
    Widget* parent() const { return node().parent()->tryGet<Widget>(); }
    /// Visits the children that are shown; `visit` must leave the tree as it is.
    void forEachShownChild(auto&& visit) const {
        node().forEachChild([&](Node& child) {
            if (Widget* widget = child.activeSelf() ? child.tryGet<Widget>() : nullptr) visit(*widget);
        });
    }

    /// Places this widget and its children. The interface does so every frame.
    void layOut(Vec2 parentSize);

    /// The text that a player reads on it, if any.
    virtual std::string readableText() const { return {}; }

protected:
    friend class Interface;
    friend class Focus;

    virtual void draw(const Brush&) {}
    /// Lets a container set its children's layouts, and its own size.
    virtual void arrange() {}

    virtual void onPress(const Touch&) {}
    virtual void onDrag(const Touch&) {}
    /// `tapped` is false when the finger left the widget, or a drag was taken over by a parent.
    virtual void onRelease(const Touch&, bool /*tapped*/) {}
    /// Once a finger has moved a little, the nearest widget upward that wants the drag gets it.
    virtual bool wantsDrag(Vec2 /*direction*/) const { return false; }
    /// Each returns whether the widget made use of it.
    virtual bool onWheel(float /*pixels*/) { return false; }
    virtual bool onBack() { return false; }
    virtual bool onStep(IVec2 /*direction*/) { return false; }

    /// Whether keys and pads can move to it, and press it.
    virtual bool takesFocus() const { return false; }
    virtual void onSubmit() {}
    virtual void reveal(const Widget& /*descendant*/) {}

private:
    Vec2 size_;
};

}  // namespace rz
