/*
 * Records where the node has been and paints a ribbon through those points. The late update drops
 * expired points from the front and adds new ones at the back, so the deque stays ordered by age.
 */
#include "engine/render/Trail.h"

#include "engine/core/Time.h"

namespace rz {

void Trail::lateUpdate() {
    const double now = gameTime().now();
    while (!points_.empty() && now - points_.front().born > style.lifetime) points_.pop_front();

    // The exchange comes first so that the flag is updated even when no points are left. The first
    // point after a gap is not joined, and is added whatever its distance.
    const bool joined = std::exchange(wasEmitting_, emitting) && !points_.empty();
    if (!emitting) return;
    const Vec3 position = node().position();
    if (!joined || glm::distance(position, points_.back().position) >= style.spacing)
        points_.push_back({position, node().right(), now, joined});
}

void Trail::draw(const View& view, const Mat4&) {
    Painter::Corner left, right;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Point& point = points_[i];
        const bool joined = i > 0 && point.joined, continues = i + 1 < points_.size() && points_[i + 1].joined;
        // The flags count as 0 or 1, so an end of a stretch uses itself in place of the missing
        // neighbour.
        const Vec3 along = points_[i + continues].position - points_[i - joined].position;
        const Vec3 side = style.liesFlat ? point.right : normalizedOrZero(glm::cross(along, view.forward));
        const float strength = clamp01(1 - float(gameTime().now() - point.born) / style.lifetime);
        const Vec3 half = side * (style.width / 2 * (style.tapers ? strength : 1));

        const Painter::Corner corners[]{
            left, right, {point.position + half, {}, strength}, {point.position - half, {}, strength}};
        if (joined) view.painter.polygon(nullptr, view.worldToClip, corners, style.paint);
        left = corners[3];
        right = corners[2];
    }
}

}  // namespace rz
