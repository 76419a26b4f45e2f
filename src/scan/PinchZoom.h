#pragma once

#include "engine/scene/Component.h"

namespace rz::scan {

/// Zooms the camera with two fingers, or the mouse wheel.
class PinchZoom : public Component {
public:
    float CameraZoomSpeed = 0.05f;  ///< zoom levels a pixel
    float CurrentCameraZoom = 0;

private:
    void update() override;
};

}  // namespace rz::scan
