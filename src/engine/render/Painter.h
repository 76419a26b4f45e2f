#pragma once

#include <array>
#include <span>

#include "engine/core/Color.h"
#include "engine/render/Picture.h"

namespace rz {

struct Paint {
    Color color = white;    ///< multiplies the picture
    bool additive = false;  ///< adds light instead of covering
    bool grey = false;      ///< drains the colour, as for something locked
};

/// Batches flat, textured triangles: sprites, particles, widgets and text. No texture paints plain colour.
class Painter {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        float opacity = 1;
    };

    /// A convex shape, its corners in order.
    void polygon(const Texture* texture, const Mat4& toClip, std::span<const Corner> corners, const Paint& paint);
    /// `uv.min` is the top left of the part of the texture.
    void quad(const Texture* texture, const Mat4& toClip, Rect rect, const Paint& paint, Rect uv = {{0, 0}, {1, 1}});
    /// Stretches a picture over `rect`; the corners of a sliced one keep their shape, `sliceScale` times as large.
    /// `hollow` leaves out a middle that something else will cover.
    void picture(const Picture* picture, const Mat4& toClip, Rect rect, const Paint& paint, float sliceScale = 1,
                 bool hollow = false);

    /// Where painting goes, in window pixels.
    struct Target {
        Rect viewport, clip;
        bool hiddenBySolids = false;
    };
    const Target& target() const { return target_; }
    void setTarget(const Target& target);
    void flush();

private:
    struct Vertex {
        Vec4 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };

    Target target_;
    std::vector<Vertex> vertices_;
    const Texture* texture_ = nullptr;
    bool grey_ = false, translucent_ = false;
    unsigned vertexArray_ = 0, buffer_ = 0;
};

}  // namespace rz
