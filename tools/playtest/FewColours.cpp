/*
 * Turns a picture into a PNG with a palette, by median cut. The picture's colours are counted and
 * divided into boxes, and each box becomes one palette entry, the mean of its pixels; the pixels
 * are then written as indexes, packed by zlib and wrapped in chunks. The boxes are spans into one
 * vector of shades, which must keep its size while they are in use. Alpha is dropped.
 */
#include "playtest/FewColours.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include <zlib.h>

namespace rz::playtest {
namespace {

using Colour = std::array<std::uint8_t, 3>;

/// A colour of the picture and how many pixels have it.
struct Shade {
    Colour colour;
    long count = 0;
};

Colour colourOf(const Image::Pixel& pixel) { return {pixel.r, pixel.g, pixel.b}; }
std::uint32_t keyOf(Colour colour) { return std::uint32_t(colour[0]) << 16 | colour[1] << 8 | colour[2]; }

int spread(std::span<const Shade> box, int channel) {
    const auto [low, high] =
        std::ranges::minmax(box | std::views::transform([channel](const Shade& s) { return s.colour[channel]; }));
    return high - low;
}

int widestChannel(std::span<const Shade> box) {
    const std::array spreads{spread(box, 0), spread(box, 1), spread(box, 2)};
    return int(std::ranges::max_element(spreads) - spreads.begin());
}

/// Cuts the shades into at most `colours` boxes: each time the box that spreads widest, at the middle pixel along
/// that channel.
std::vector<std::span<Shade>> cutIntoBoxes(std::vector<Shade>& shades, int colours) {
    std::vector<std::span<Shade>> boxes{shades};
    // A single shade cannot be cut; -1 ranks it below every box that can, so finding one as the
    // widest means there is nothing left to cut.
    const auto widthOf = [](std::span<const Shade> box) {
        return box.size() < 2 ? -1 : spread(box, widestChannel(box));
    };
    while (int(boxes.size()) < colours) {
        const auto widest = std::ranges::max_element(boxes, {}, widthOf);
        if (widest->size() < 2) break;
        const std::span<Shade> box = *widest;
        const int channel = widestChannel(box);
        std::ranges::sort(box, {}, [channel](const Shade& s) { return s.colour[channel]; });
        long total = 0;
        for (const Shade& shade : box) total += shade.count;
        std::size_t middle = 1;
        // Stops at half the pixels but leaves at least one shade on each side: counts 1, 1, 1, 5
        // are cut after the third, and 5, 1, 1, 1 after the first.
        for (long before = box[0].count; middle + 1 < box.size() && 2 * before < total; ++middle)
            before += box[middle].count;
        *widest = box.first(middle);
        // Comes last, since growing the vector can move it and leave `widest` dangling.
        boxes.push_back(box.subspan(middle));
    }
    return boxes;
}

Colour meanOf(std::span<const Shade> box) {
    std::array<long, 3> sums{};
    long total = 0;
    for (const Shade& shade : box) {
        for (int channel = 0; channel < 3; ++channel) sums[channel] += shade.colour[channel] * shade.count;
        total += shade.count;
    }
    Colour mean;
    // Adding half the total rounds to the nearest: a sum of 5 over 2 pixels gives 3.
    for (int channel = 0; channel < 3; ++channel) mean[channel] = std::uint8_t((sums[channel] + total / 2) / total);
    return mean;
}

void appendNumber(Bytes& to, std::uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8) to += char(number >> shift & 0xff);
}

void appendChunk(Bytes& png, std::string_view type, const Bytes& data) {
    appendNumber(png, std::uint32_t(data.size()));
    const Bytes typed = std::string(type) + data;
    png += typed;
    // The checksum covers the type and the data; the length above counts the data alone.
    appendNumber(png, std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
}

}  // namespace

Bytes encodeFewColours(const Image& image, int colours) {
    std::unordered_map<std::uint32_t, std::size_t> shadeOf;
    std::vector<Shade> shades;
    for (const Image::Pixel& pixel : image.pixels) {
        // A new colour gets the index that the `push_back` below is about to fill.
        const auto [found, added] = shadeOf.try_emplace(keyOf(colourOf(pixel)), shades.size());
        if (added) shades.push_back({colourOf(pixel)});
        ++shades[found->second].count;
    }

    Bytes palette;
    std::unordered_map<std::uint32_t, char> indexOf;
    for (const std::span<Shade> box : cutIntoBoxes(shades, colours)) {
        const Colour mean = meanOf(box);
        // Taken before the entry is appended: with 6 bytes in the palette, the box gets index 2.
        for (const Shade& shade : box) indexOf[keyOf(shade.colour)] = char(palette.size() / 3);
        palette.append(mean.begin(), mean.end());
    }

    // Every row starts with filter 0: with one byte a pixel, the others gain little.
    Bytes rows;
    for (int y = 0; y < image.size.y; ++y) {
        rows += '\0';
        for (int x = 0; x < image.size.x; ++x) rows += indexOf.at(keyOf(colourOf(image.at(x, y))));
    }
    // `compressBound` gives room for the worst case; `packedSize` goes in as that room and comes
    // back as the bytes used.
    Bytes packed(compressBound(uLong(rows.size())), '\0');
    uLongf packedSize = uLongf(packed.size());
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                  uLong(rows.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("the picture could not be packed");
    packed.resize(packedSize);

    Bytes header;
    appendNumber(header, std::uint32_t(image.size.x));
    appendNumber(header, std::uint32_t(image.size.y));
    // The 3 stands for palette colour. The braces keep the zero bytes, at which a plain literal
    // would end.
    header += std::string{8, 3, 0, 0, 0};  // 8 bits an index into the palette; no interlacing
    Bytes png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "PLTE", palette);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", "");
    return png;
}

}  // namespace rz::playtest
