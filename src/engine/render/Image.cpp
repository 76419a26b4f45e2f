/*
 * Converts images between memory and PNG or JPEG with the stb libraries, and makes the smaller
 * levels of a mipmap. Decoding always yields four channels, so rows of pixels can pass to and from
 * stb without conversion. The encoders share one callback that gathers stb's output in a Bytes.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace rz {

// Pixel is four bytes without padding, which the memcpy and the row strides below depend on.
constexpr int channels = sizeof(Image::Pixel);

std::optional<Image> Image::decode(std::string_view bytes) {
    constexpr int longestSide = 8192;
    // stb reads other formats as well; this check of the first bytes keeps it to PNG and JPEG.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return std::nullopt;

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    IVec2 size;
    // Reads only the header, so an oversized picture is turned down before its pixels are
    // allocated. At the limit, 8192 by 8192 pixels take 256 MiB.
    if (!stbi_info_from_memory(data, int(bytes.size()), &size.x, &size.y, nullptr)) return std::nullopt;
    if (size.x > longestSide || size.y > longestSide) return std::nullopt;

    // The last argument makes stb expand grey or opaque pictures to four channels, whatever the
    // file holds.
    stbi_uc* pixels = stbi_load_from_memory(data, int(bytes.size()), &size.x, &size.y, nullptr, channels);
    if (!pixels) return std::nullopt;
    Image image(size);
    std::memcpy(image.pixels.data(), pixels, image.pixels.size() * channels);
    stbi_image_free(pixels);
    return image;
}

namespace {

// stb may call this several times for one picture, so each piece goes after the last.
void append(void* to, void* data, int length) { static_cast<Bytes*>(to)->append(static_cast<char*>(data), length); }

}  // namespace

Bytes Image::encodePng() const {
    Bytes png;
    stbi_write_png_to_func(append, &png, size.x, size.y, channels, pixels.data(), size.x * channels);
    return png;
}

Bytes Image::encodeOpaquePng() const {
    constexpr int colors = 3;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels.size() * colors);
    for (const Pixel pixel : pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
    Bytes png;
    stbi_write_png_to_func(append, &png, size.x, size.y, colors, rgb.data(), size.x * colors);
    return png;
}

Bytes Image::encodeJpeg(int quality) const {
    Bytes jpeg;
    stbi_write_jpg_to_func(append, &jpeg, size.x, size.y, channels, pixels.data(), quality);
    return jpeg;
}

Image Image::halved() const {
    // Where a pixel of the smaller image takes its source: two neighbours and the weight of the second, of 256.
    struct Tap {
        int first, second, weight;
    };
    const auto tapsAlong = [](int from, int to) {
        std::vector<Tap> taps(to);
        for (int i = 0; i < to; ++i) {
            // The middle of pixel i, measured in source pixels. From 4 to 2, pixel 0 lands on 0.5:
            // sources 0 and 1, weight 128, a plain average. From 5 to 2, it lands on 0.75: sources
            // 0 and 1, weight 192.
            const float middle = std::max(0.f, (float(i) + 0.5f) * float(from) / float(to) - 0.5f);
            const int first = std::min(int(middle), from - 1);
            // At the far edge the second source is the first again, so a side of one pixel blends
            // with itself.
            taps[i] = {first, std::min(first + 1, from - 1), int(std::lround((middle - float(first)) * 256))};
        }
        return taps;
    };
    Image half(glm::max(size / 2, 1));
    const auto columns = tapsAlong(size.x, half.size.x), rows = tapsAlong(size.y, half.size.y);
    const auto blend = [](int a, int b, int weight) { return a * (256 - weight) + b * weight; };
    for (int y = 0; y < half.size.y; ++y) {
        const Tap row = rows[y];
        for (int x = 0; x < half.size.x; ++x) {
            const Tap column = columns[x];
            const Pixel &topLeft = at(column.first, row.first), &topRight = at(column.second, row.first),
                        &bottomLeft = at(column.first, row.second), &bottomRight = at(column.second, row.second);
            const auto mix = [&](std::uint8_t Pixel::*channel) {
                const int top = blend(topLeft.*channel, topRight.*channel, column.weight);
                const int bottom = blend(bottomLeft.*channel, bottomRight.*channel, column.weight);
                // Two blends scale by 256 each, so the sum is shifted by 16 bits after adding half
                // for rounding. The largest value, 255 * 65536 + 32768, fits an int.
                return std::uint8_t((blend(top, bottom, row.weight) + (1 << 15)) >> 16);
            };
            half.at(x, y) = {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)};
        }
    }
    return half;
}

}  // namespace rz
