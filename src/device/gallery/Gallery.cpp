#include "device/gallery/Gallery.h"

#include <filesystem>

#include <fmt/format.h>

#include "device/camera/Permissions.h"
#include "engine/storage/Folders.h"

namespace rz {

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
