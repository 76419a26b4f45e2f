/*
 * Scrolls a grid inside a clipped widget. Drags, flings, the wheel and reveal() merely change
 * scrolled_, the distance gone from the start; arrange() then limits it and places the grid and
 * the marker. onward() and along() choose the axis, so the same sums serve both directions.
 */
#include "widgets/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "widgets/Basics.h"

namespace rz {

ScrollView::ScrollView(int columns, Vec2 cell, Vec2 gap)
    : content_(addGrid(*this, {}, columns, cell, gap)),
      marker_(addPlate(*this, {}, {.color = theme().frame.withAlpha(0.8f), .corner = 100})) {
    touchable = clips = true;
    content_->padding = Vec2(12);
}

void ScrollView::reveal(const Widget& descendant) {
    // How much further to scroll to centre the descendant; only the part beyond the slack is
    // applied. In a view 400 high, with a cell of 100 and padding of 12, the slack is 138, so a
    // cell 200 below the middle scrolls by 62.
    const float ahead = -glm::dot(toLocal(descendant.screenRect().center()), onward());
    const float slack = std::max(0.f, along(size() - descendant.size()) / 2 - along(content_->padding));
    scrolled_ += ahead - std::clamp(ahead, -slack, slack);
    speed_ = 0;
}

void ScrollView::update() {
    constexpr float friction = 5, frictionWhileHeld = 20;
    const float seconds = gameTime().realDelta();
    if (!held_) scrolled_ += speed_ * seconds;
    // Exponential, so that a fling slows alike at any frame rate.
    speed_ *= std::exp(-(held_ ? frictionWhileHeld : friction) * seconds);
}

void ScrollView::arrange() {
    constexpr float thickness = 8;
    scrolled_ = std::clamp(scrolled_, 0.f, range());
    content_->layout.anchor = sideways() ? (range() > 0 ? Anchor::Left : Anchor::Center) : Anchor::Top;
    content_->layout.offset = onward() * scrolled_;

    // A view of 400 on a content of 1000 gives a marker of 160.
    const float length = range() > 0 ? std::max(40.f, along(size() * size()) / along(content_->size())) : 0;
    const float share = range() > 0 ? scrolled_ / range() : 0;
    marker_->layout =
        sideways() ? at({share, 0}, {}, {length, thickness}) : at({1, 1 - share}, {}, {thickness, length});
}

void ScrollView::onPress(const Touch&) {
    held_ = true;
    speed_ = 0;
}

void ScrollView::onDrag(const Touch& touch) {
    const float moved = glm::dot(toLocal(touch.position) - toLocal(touch.position - touch.delta), onward());
    scrolled_ += moved;
    // Averaged with the earlier speed, so that one uneven frame does not decide the fling. The
    // floor avoids dividing by zero.
    speed_ = glm::mix(speed_, moved / std::max(gameTime().realDelta(), 1e-3f), 0.5f);
}

bool ScrollView::wantsDrag(Vec2 direction) const {
    return range() > 0 && (std::abs(direction.x) > std::abs(direction.y)) == sideways();
}

bool ScrollView::onWheel(float pixels) {
    constexpr float unitsAPixel = 2;
    scrolled_ -= pixels * unitsAPixel;
    return true;
}

ScrollView& addScrollView(Widget& parent, std::string name, Layout place, int columns, Vec2 cell, Vec2 gap) {
    return parent.add<ScrollView>(std::move(name), place, columns, cell, gap);
}

}  // namespace rz
