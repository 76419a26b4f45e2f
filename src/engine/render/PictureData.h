#pragma once

#include "engine/core/Binary.h"
#include "engine/core/Math.h"

namespace rz {

/// A picture as it lies in a pack.
struct PictureData {
    Vec2 size;        ///< in interface units, however many pixels it has
    float slice = 0;  ///< width of the border that keeps its shape when the picture is stretched
    Bytes png;
    RZ_FIELDS(size, slice, png)
};

}  // namespace rz
