#pragma once

namespace rz {

/// What a `Painter` can paint with.
class Texture {
public:
    virtual ~Texture() = default;
    /// Binds the texture, and says whether every pixel of it is opaque.
    virtual bool bindForPainting() const = 0;
};

}  // namespace rz
