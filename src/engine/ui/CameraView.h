#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"

namespace rz {

/// A window onto a small 3D stage of its own, drawn in the widget's turn over whatever is behind: a pet in a pop-up,
/// a car on a turntable. Put things under `stage()` and aim `camera()`; the stage shows and hides with the widget.
class CameraView : public Widget {
public:
    CameraView();

    Node& stage() const { return *stage_; }
    Camera& camera() const { return *camera_; }
    /// Places the camera at `eye`, looking at `target`.
    void aim(Vec3 eye, Vec3 target, float fieldOfView = 30) const;

private:
    void draw(const Brush& brush) override;
    void onEnable() override { stage_->setActive(true); }
    void onDisable() override;
    void onDestroy() override;

    Ref<Node> stage_;
    Ref<Camera> camera_;
};

}  // namespace rz
