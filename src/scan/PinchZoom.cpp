/*
 * Turns a two-finger pinch into a camera zoom level.
 */
#include "scan/PinchZoom.h"

#include "device/camera/CameraDevice.h"
#include "engine/input/Input.h"

namespace rz::scan {

void PinchZoom::update() {
    if (input().touches().size() != 2) return;
    const Touch &a = input().touches()[0], &b = input().touches()[1];
    const float before = glm::distance(a.position - a.delta, b.position - b.delta);
    const float now = glm::distance(a.position, b.position);
    // At 0.05 levels a pixel, fingers parting by 30 pixels add 1.5. The fraction is kept here, as
    // slow pinches would otherwise be cut to nothing.
    CurrentCameraZoom =
        std::clamp(CurrentCameraZoom + (now - before) * CameraZoomSpeed, 0.f, float(CameraDevice::maximumZoom));
    cameraDevice().setZoom(int(CurrentCameraZoom));
}

}  // namespace rz::scan
