#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace rz {

/// A picture that stands in the world, in its node's xy plane.
class Sprite : public Renderer {
public:
    /// `width` is in world units; the height follows from the picture's shape.
    explicit Sprite(PictureRef picture = {}, float width = 1, int order = 0);

    PictureRef picture;  ///< none draws nothing
    float width;
    std::optional<float> height;  ///< set to stretch the picture
    Vec2 pivot{0.5f};             ///< the point of the picture that sits on the node, 0 to 1 from its bottom left
    Paint paint;
    bool facesCamera = false;

    Rect rect() const;
    std::optional<Sphere> bounds() const override;
    void draw(const View& view, const Mat4& localToWorld) override;
};

}  // namespace rz
