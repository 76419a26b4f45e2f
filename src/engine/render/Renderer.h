#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace rz {

class Camera;
class Painter;

/// What a renderer needs to know of the camera that is drawing it.
struct View {
    const Camera& camera;
    Painter& painter;
    Mat4 worldToClip;
    Vec3 eye, right, up, forward;
    Vec2 pixels;  ///< size of the area being drawn
};

struct Sphere {
    Vec3 center;
    float radius = 0;
};

/// Something a camera draws: lower `order` first; within one order solid things near to far, then the others far
/// to near. Only solid things write depth, and everything is hidden by them.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    int order = 0;

    virtual bool solid() const { return false; }
    /// In the node's own space. Without bounds a renderer is never culled.
    virtual std::optional<Sphere> bounds() const { return std::nullopt; }
    /// Draws through `view.painter`; or flushes that, and then sets up all the GL state it needs itself.
    virtual void draw(const View& view, const Mat4& localToWorld) = 0;

    static const std::vector<Renderer*>& all();
};

}  // namespace rz
