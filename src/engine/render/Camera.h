#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Toon.h"

namespace rz {

struct Fog {
    Color color;
    float start = 0, end = 0;  ///< distances at which it begins and hides everything; no fog while `end` is 0
};

/// Looks along its node's +z and draws the renderers it sees. Cameras draw by rising `order`, all before the interface.
///
/// `orthoSize` and `fieldOfView` hold for a 16:9 screen. Like the canvas, the view grows on any other, so whatever
/// is in sight at 16:9 always is.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthoSize = 0;     ///< half the height in view; 0 for a perspective camera
    float fieldOfView = 50;  ///< vertical, in degrees
    float nearPlane = 0.1f, farPlane = 200;
    std::optional<Color> background;  ///< without one, what was drawn before shows through
    Fog fog;
    Vec3 lightDirection = toon::lightDirection;  ///< the way the light travels

    int order = 0;
    std::uint32_t layers = ~0u;
    /// The part of the screen it draws into, 0 to 1.
    Rect viewport{{0, 0}, {1, 1}};
    /// When set, this camera draws only what lies within that node, and ordinary cameras leave it out.
    Ref<Node> subject;
    /// Off for a camera that a widget draws in its own turn.
    bool drawsItself = true;

    /// The first ordinary camera that is live, or null.
    static Camera* main();
    static const std::vector<Camera*>& all();

    Mat4 worldToClip() const;
    Vec2 toScreen(Vec3 worldPoint) const;
    Ray rayThrough(Vec2 screenPoint) const;
    /// The point of the plane z = `z` that lies under a screen point.
    Vec3 toWorld(Vec2 screenPoint, float z = 0) const;
    /// In screen pixels.
    Rect area() const;
    bool sees(const Node& node) const;

    void draw(Painter& painter) const;
};

}  // namespace rz
