/*
 * Cuts a picture into convex parts along straight strokes. Slice::whole() starts from the full
 * rectangle and its visible samples, cut() tests a stroke against the samples, and partOf() then
 * clips outline and samples for one side at a time. A stroke may end inside the slice, but the cut
 * follows its line right through.
 */
#include "minigames/cooking/Slicing.h"

#include <numeric>

namespace rz::cooking {
namespace {

constexpr int gridSide = 48;
constexpr std::size_t leastFlesh = 16;
/// A stroke that goes this share of the way through finishes the cut.
constexpr float leastDepth = 0.5f;
constexpr float bladeWidth = 8;

/// What lies where `side` is not negative.
Slice partOf(const Slice& slice, auto side) {
    Slice part;
    std::ranges::copy_if(slice.flesh, std::back_inserter(part.flesh), [&](Vec2 point) { return side(point) >= 0; });
    for (std::size_t i = 0; i < slice.outline.size(); ++i) {
        const Vec2 a = slice.outline[i], b = slice.outline[(i + 1) % slice.outline.size()];
        if (side(a) >= 0) part.outline.push_back(a);
        // Where an edge crosses the line, both parts get the crossing point. With sides 3 and -1
        // it lies 3/4 of the way from a to b. The signs differ here, so the divisor is never zero.
        if ((side(a) >= 0) != (side(b) >= 0)) part.outline.push_back(glm::mix(a, b, side(a) / (side(a) - side(b))));
    }
    return part;
}

}  // namespace

std::vector<Vec2> visiblePoints(const Picture& picture) {
    const Image image = picture.pixels();
    std::vector<Vec2> points;
    for (int row = 0; row < gridSide; ++row) {
        for (int column = 0; column < gridSide; ++column) {
            // The centre of a cell stays below 1, which keeps the pixel inside the image.
            const Vec2 share = (Vec2(column, row) + 0.5f) / float(gridSide);
            const IVec2 pixel = share * Vec2(image.size);
            if (image.at(pixel.x, pixel.y).a > 100) points.emplace_back(share.x - 0.5f, 0.5f - share.y);
        }
    }
    return points;
}

Slice Slice::whole(const Picture& picture, Vec2 size) {
    const Vec2 half = size / 2.f;
    Slice slice{{-half, {half.x, -half.y}, half, {-half.x, half.y}}, visiblePoints(picture)};
    for (Vec2& point : slice.flesh) point *= size;
    return slice;
}

// Needs at least one sample, as it divides by their number.
Vec2 Slice::middle() const { return std::accumulate(flesh.begin(), flesh.end(), Vec2{}) / float(flesh.size()); }

std::optional<std::pair<Slice, Slice>> Slice::cut(Vec2 from, Vec2 to) const {
    const float length = glm::distance(from, to);
    // Also keeps a zero length out of the division below.
    if (length < bladeWidth) return std::nullopt;
    const Vec2 along = (to - from) / length, toTheLeft{-along.y, along.x};
    const auto leftOf = [&](Vec2 point) { return glm::dot(point - from, toTheLeft); };

    int inLine = 0, reached = 0;
    for (const Vec2& point : flesh) {
        if (std::abs(leftOf(point)) > bladeWidth) continue;
        const float distance = glm::dot(point - from, along);
        ++inLine;
        reached += distance >= 0 && distance <= length;
    }
    // With 40 samples along the line, the stroke must pass 20. The test for zero catches a line
    // that meets no samples, which the share alone would let through.
    if (reached == 0 || float(reached) < leastDepth * float(inLine)) return std::nullopt;

    std::pair parts{partOf(*this, leftOf), partOf(*this, [&](Vec2 point) { return -leftOf(point); })};
    if (std::min(parts.first.flesh.size(), parts.second.flesh.size()) < leastFlesh) return std::nullopt;
    return parts;
}

}  // namespace rz::cooking
