#pragma once

#include <array>

#include "engine/core/Math.h"

namespace rz {

/// A tracked face: thirty points in the camera picture's pixels, counted from its top left. `restPoints` lists them.
///
/// Head space has its origin between the eyes, x to the picture's right, y down and z into the head. In it every face
/// is `width` wide, however near or far the child sits.
struct Face {
    static constexpr int pointCount = 30;
    static constexpr int leftTemple = 0, chin = 4, rightTemple = 8, leftEye = 16, rightEye = 19, noseTip = 21;
    static constexpr int upperLip = 28, lowerLip = 29;
    static constexpr float width = 300;
    using Points = std::array<Vec2, pointCount>;

    /// A child who looks straight ahead with the mouth closed, in head space.
    static const Points restPoints;

    Points points;

    float pixelsPerHeadUnit() const { return glm::distance(points[leftTemple], points[rightTemple]) / width; }
    /// Degrees by which the head leans clockwise in the picture.
    float roll() const;
    /// From head space to pixels.
    Mat4 pose() const;
    bool mouthOpen() const;
};

}  // namespace rz
