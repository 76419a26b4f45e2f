#include "device/gallery/Gallery.h"

#include <filesystem>

#include <fmt/format.h>
#include <stb_image_write.h>

#include "device/camera/Permissions.h"
#include "engine/storage/Folders.h"

namespace rz {

Bytes encodePhoto(const Image& image) {
    constexpr int channels = 3;
    std::vector<std::uint8_t> colors;
    colors.reserve(image.pixels.size() * channels);
    for (const Image::Pixel pixel : image.pixels) colors.insert(colors.end(), {pixel.r, pixel.g, pixel.b});

    Bytes png;
    const auto append = [](void* to, void* data, int size) {
        static_cast<Bytes*>(to)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &png, image.size.x, image.size.y, channels, colors.data(), 0);
    return png;
}

bool saveToGallery(std::string_view album, std::string_view fileName, std::string_view bytes) {
    if (bytes.empty() || !requestPermissions({permission::storage})) return false;
    const Path wanted = folders().pictures / album / fileName;
    Path file = wanted;
    std::error_code error;
    for (int number = 2; std::filesystem::exists(file, error); ++number)
        file.replace_filename(fmt::format("{}-{}{}", wanted.stem().string(), number, wanted.extension().string()));
    return replaceFile(file, bytes);
}

}  // namespace rz
