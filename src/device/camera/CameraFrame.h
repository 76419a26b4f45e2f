#pragma once

#include <memory>

#include "engine/render/Image.h"

namespace rz {

/// One picture from the camera, never mirrored, and opaque.
struct CameraFrame {
    Image image;
    float focalLength;  ///< in pixels
    bool filmed;        ///< by a real camera, rather than read from a file

    /// A frame seen through a common webcam's lens.
    static CameraFrame of(Image image, bool filmed) {
        const float focalLength = 0.9f * float(std::max(image.size.x, image.size.y));
        return {std::move(image), focalLength, filmed};
    }
};

/// Frames never change, so any thread may read one. Another pointer means another picture.
using SharedFrame = std::shared_ptr<const CameraFrame>;

}  // namespace rz
