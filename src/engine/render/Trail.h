#pragma once

#include <deque>

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace rz {

struct TrailStyle {
    Paint paint;
    float width = 0.2f;
    float lifetime = 0.3f;
    float spacing = 0.05f;  ///< least distance between two points
    bool tapers = true;
    bool liesFlat = false;  ///< along the node's own x, as a skid mark does, instead of facing the camera
};

/// A fading ribbon that its node leaves behind.
class Trail : public Renderer {
public:
    explicit Trail(TrailStyle style) : style(style) {}

    TrailStyle style;
    /// Switching this off and on again leaves a gap.
    bool emitting = true;

    void clear() { points_.clear(); }
    void draw(const View& view, const Mat4& localToWorld) override;

private:
    struct Point {
        Vec3 position, right;
        double born;
        bool joined;  ///< to the point before it
    };

    void onDisable() override { clear(); }
    void lateUpdate() override;

    std::deque<Point> points_;
    bool wasEmitting_ = false;
};

}  // namespace rz
