#pragma once

#include "engine/core/Math.h"

namespace rz {

/// What a `Painter` can paint with.
class Texture {
public:
    virtual ~Texture() = default;

    struct Facts {
        IVec2 texels;
        bool opaque = false;
    };
    virtual Facts bindForPainting() const = 0;
};

}  // namespace rz
