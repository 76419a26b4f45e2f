#pragma once

#include "engine/ui/Grid.h"
#include "widgets/Plate.h"

namespace rz {

/// A window onto a grid that may be larger than it: dragged, flung, wheeled, or followed by the focus. A grid of
/// `Grid::oneRow` scrolls sideways, any other up and down.
class ScrollView : public Widget {
public:
    ScrollView(int columns, Vec2 cell, Vec2 gap);

    Grid& content() const { return *content_; }
    void scrollToStart() { scrolled_ = speed_ = 0; }
    void reveal(const Widget& descendant) override;

private:
    void update() override;
    void arrange() override;
    void onPress(const Touch&) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch&, bool) override { held_ = false; }
    bool wantsDrag(Vec2 direction) const override;
    bool onWheel(float pixels) override;

    /// The way the content moves as the view goes further.
    Vec2 onward() const { return sideways() ? Vec2{-1, 0} : Vec2{0, 1}; }
    bool sideways() const { return content_->columns == Grid::oneRow; }
    float along(Vec2 size) const { return sideways() ? size.x : size.y; }
    float range() const { return std::max(0.f, along(content_->size() - size())); }

    Ref<Grid> content_;
    Ref<Plate> marker_;
    float scrolled_ = 0, speed_ = 0;
    bool held_ = false;
};

ScrollView& addScrollView(Widget& parent, std::string name, Layout place, int columns, Vec2 cell, Vec2 gap);

}  // namespace rz
