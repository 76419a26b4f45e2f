#pragma once

#include "engine/scene/Node.h"

// Three ways for fingers to move the camera whose node they are added to. None reacts to a press on a widget.
namespace rz {

/// Drags the view sideways, within limits.
class PanScreen : public Component {
public:
    explicit PanScreen(Rect limits) : limits_(limits) {}

    /// Where the last drag left the camera.
    static inline Vec3 CameraPosition;

private:
    void start() override { node().localPosition = {10, 0, 0}; }
    void update() override;

    Rect limits_;
    Vec3 touchStart_;
};

/// Turns the view with a sideways swipe. The last turn goes on for as long as the finger stays down.
class CameraSwipeManager : public Component {
public:
    float rotateSpeed = 0.1f;  ///< degrees a pixel

private:
    void update() override;

    Quat rotationY_;
};

/// Moves over the plane of another node as over a map: one finger drags it, two zoom and may turn it.
class ScrollCamera : public Component {
public:
    ScrollCamera(Node& plane, bool rotate) : plane_(plane), rotate_(rotate) {}

private:
    void update() override;
    std::optional<Vec3> planePoint(Vec2 screenPoint) const;

    Ref<Node> plane_;
    bool rotate_;
};

}  // namespace rz
