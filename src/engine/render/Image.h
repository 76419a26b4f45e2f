#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Binary.h"
#include "engine/core/Math.h"

namespace rz {

/// Pixels in memory, top row first, alpha not premultiplied.
struct Image {
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    IVec2 size;
    std::vector<Pixel> pixels;

    Image() = default;
    explicit Image(IVec2 size) : size(size), pixels(std::size_t(size.x) * size.y) {}

    /// Reads PNG or JPEG. Empty for anything else, and for a picture too large to be meant for us.
    static std::optional<Image> decode(std::string_view bytes);
    Bytes encodePng() const;
    /// Without the alpha channel, for pictures that are opaque anyway, such as a grab of the screen.
    Bytes encodeOpaquePng() const;
    /// Lossy and small, for pictures that people only look at; `quality` runs from 1 to 100.
    Bytes encodeJpeg(int quality) const;
    /// The next level of a mipmap: half as large on each side, but at least one pixel, each pixel blending the
    /// source linearly at its middle. That is an average of two by two where a side is even.
    Image halved() const;

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }
};

}  // namespace rz
