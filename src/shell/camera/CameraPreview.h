#pragma once

#include "device/camera/CameraFrame.h"
#include "engine/ui/Widget.h"

namespace rz {

/// Shows what `cameraDevice()` sees; starting and stopping that is up to the scene. A real camera fills the
/// rectangle, mirrored like a looking glass; a picture is shown whole and as it is. With neither, the widget says
/// what to do.
class CameraPreview : public Widget {
public:
    /// `advice` tells which picture to drop on the window.
    explicit CameraPreview(std::string advice);

    /// The frame on show, or null.
    const SharedFrame& frame() const { return frame_; }
    bool mirrored() const { return frame_ && frame_->filmed; }
    /// Units of this widget that one pixel of the frame covers.
    float unitsPerPixel() const;
    /// Where a pixel of the frame, counted from its top left, lies in this widget.
    Vec2 placeOf(Vec2 pixel) const;

    /// Shown while the camera is blind. Move it as the screen needs.
    Ref<Widget> adviceCard;

private:
    void update() override;
    void draw(const Brush& brush) override;

    SharedFrame frame_;
    PictureRef picture_;
};

}  // namespace rz
