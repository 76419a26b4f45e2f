#pragma once

#include "engine/core/Math.h"

namespace rz {

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1).
struct Anchor {
    float x, y;

    static const Anchor TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight;
};
inline constexpr Anchor Anchor::TopLeft{0, 1}, Anchor::Top{0.5f, 1}, Anchor::TopRight{1, 1};
inline constexpr Anchor Anchor::Left{0, 0.5f}, Anchor::Center{0.5f, 0.5f}, Anchor::Right{1, 0.5f};
inline constexpr Anchor Anchor::BottomLeft{0, 0}, Anchor::Bottom{0.5f, 0}, Anchor::BottomRight{1, 0};

/// Where a widget lies in its parent: its own anchor point sits on the parent's, moved by `offset` (+y is up).
struct Layout {
    Anchor anchor = Anchor::Center;
    Vec2 offset;
    Vec2 size;
    Vec2 stretch;  ///< share of the parent's size that is added to `size`

    Vec2 sizeIn(Vec2 parent) const { return glm::max(size + stretch * parent, 0.f); }
    Vec2 centerIn(Vec2 parent) const { return (Vec2(anchor.x, anchor.y) - 0.5f) * (parent - sizeIn(parent)) + offset; }
};

/// `at(Anchor::TopLeft, {24, -24}, {88, 88})` lies in that corner with a margin of 24.
inline Layout at(Anchor anchor, Vec2 offset, Vec2 size) { return {anchor, offset, size}; }
inline Layout centered(Vec2 offset, Vec2 size) { return {Anchor::Center, offset, size}; }
inline Layout fill(Vec2 margin = {}, Vec2 offset = {}) { return {Anchor::Center, offset, -2.f * margin, {1, 1}}; }
/// As wide as the parent, less a margin at each side.
inline Layout band(Anchor anchor, float y, float height, float margin = 0) {
    return {{0.5f, anchor.y}, {0, y}, {-2 * margin, height}, {1, 0}};
}

}  // namespace rz
