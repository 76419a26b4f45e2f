/*
 * Re-encodes pictures in place, each worker thread touching only the entry it was handed.
 * squeezePictures picks the entries and looks in the cache, squeezed decides whether WebP pays
 * off, and toWebp does the encoding.
 */
#include "bake/Squeeze.h"

#include <webp/encode.h>

#include "bake/SideBySide.h"
#include "engine/core/Digest.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureData.h"

namespace rz::bake {
namespace {

// 8192 bytes, compared with the whole entry rather than with its PNG alone.
constexpr std::size_t worthSqueezing = 8 << 10;
constexpr float quality = 92;
constexpr int effort = 3;

/// Empty when it cannot be encoded.
Bytes toWebp(const Image& image) {
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, quality) || !WebPPictureInit(&picture)) return {};
    config.method = effort;
    config.use_sharp_yuv = true;  // keeps dark outlines from bleeding colour

    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.use_argb = true;
    picture.width = image.size.x;
    picture.height = image.size.y;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    // The stride is width times pixel size, so rows have to follow each other without padding, and
    // the image needs at least one pixel.
    const bool encoded =
        WebPPictureImportRGBA(&picture, &image.pixels[0].r, image.size.x * int(sizeof(Image::Pixel))) &&
        WebPEncode(&config, &picture);
    // Copied out here because clearing the writer frees its memory.
    const Bytes webp = encoded ? Bytes(reinterpret_cast<const char*>(writer.mem), writer.size) : Bytes{};
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    return webp;
}

Bytes squeezed(const Bytes& baked) {
    auto picture = fromBinary<PictureData>(baked);
    const auto image = Image::decode(picture.png);
    // The PNG stays when it cannot be decoded or encoded, or when WebP is no smaller. After this
    // step the field named png may therefore hold either format.
    if (const Bytes webp = image ? toWebp(*image) : ""; !webp.empty() && webp.size() < picture.png.size())
        picture.png = webp;
    return toBinary(picture);
}

}  // namespace

void squeezePictures(std::vector<Pack::Entry>& entries, const Path& cache) {
    sideBySide(entries, [&](Pack::Entry& entry) {
        // The content host serves its pictures as the PNG files they are.
        if (!entry.name.ends_with(Picture::ending) || entry.name.starts_with("host/") ||
            entry.bytes.size() < worthSqueezing)
            return;
        // The name ends in "-webp-92-3", so changing the quality or the effort leaves earlier
        // results unused. Pictures that stayed PNG are kept as well, which saves trying them
        // again.
        const Path kept = cache / fmt::format("{}-webp-{}-{}", sha256(entry.bytes), quality, effort);
        if (auto earlier = readFile(kept))
            entry.bytes = std::move(*earlier);
        else
            replaceFile(kept, entry.bytes = squeezed(entry.bytes));
    });
}

}  // namespace rz::bake
