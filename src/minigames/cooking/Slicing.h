#pragma once

#include <optional>
#include <vector>

#include "engine/render/Picture.h"

namespace rz::cooking {

/// Points of an even grid that lie on something visible, from (-0.5, -0.5) at the picture's bottom left.
std::vector<Vec2> visiblePoints(const Picture& picture);

/// A convex part of a picture. Its points count from the middle of the whole picture.
struct Slice {
    std::vector<Vec2> outline;
    /// Samples of what is visible in it, so that no stroke cuts off a piece of thin air.
    std::vector<Vec2> flesh;

    static Slice whole(const Picture& picture, Vec2 size);

    Vec2 middle() const;
    /// The parts to the left and to the right of a stroke. Empty when it misses, only nicks, or would leave a crumb.
    std::optional<std::pair<Slice, Slice>> cut(Vec2 from, Vec2 to) const;
};

}  // namespace rz::cooking
