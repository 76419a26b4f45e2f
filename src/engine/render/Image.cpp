#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace rz {

constexpr int channels = sizeof(Image::Pixel);

std::optional<Image> Image::decode(std::string_view bytes) {
    constexpr int longestSide = 8192;
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return std::nullopt;

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    IVec2 size;
    if (!stbi_info_from_memory(data, int(bytes.size()), &size.x, &size.y, nullptr)) return std::nullopt;
    if (size.x > longestSide || size.y > longestSide) return std::nullopt;

    stbi_uc* pixels = stbi_load_from_memory(data, int(bytes.size()), &size.x, &size.y, nullptr, channels);
    if (!pixels) return std::nullopt;
    Image image(size);
    std::memcpy(image.pixels.data(), pixels, image.pixels.size() * channels);
    stbi_image_free(pixels);
    return image;
}

Bytes Image::encodePng() const {
    Bytes png;
    const auto append = [](void* to, void* data, int length) {
        static_cast<Bytes*>(to)->append(static_cast<char*>(data), length);
    };
    stbi_write_png_to_func(append, &png, size.x, size.y, channels, pixels.data(), size.x * channels);
    return png;
}

}  // namespace rz
