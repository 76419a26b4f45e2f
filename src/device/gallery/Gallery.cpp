/*
 * Picks a free file name in an album under the pictures folder and hands the bytes to the file
 * writer, or answers false at once.
 */
#include "device/gallery/Gallery.h"

#include <filesystem>

#include <fmt/format.h>

#include "device/camera/Permissions.h"
#include "engine/storage/Folders.h"

namespace rz {

FileWrite saveToGallery(std::string_view album, std::string_view fileName, Bytes bytes) {
    if (bytes.empty() || !requestPermissions({permission::storage})) {
        std::promise<bool> refused;
        refused.set_value(false);
        return refused.get_future().share();
    }
    const Path wanted = folders().pictures / album / fileName;
    // Numbers are put on the wanted name, not the last one tried: a.png, a-2.png, a-3.png.
    Path file = wanted;
    std::error_code error;
    // Two photos of one second: the first may still wait for the disk.
    for (int number = 2; (awaitWrites(file), std::filesystem::exists(file, error)); ++number)
        file.replace_filename(fmt::format("{}-{}{}", wanted.stem().string(), number, wanted.extension().string()));
    return replaceFileSoon(file, [bytes = std::move(bytes)] { return bytes; });
}

}  // namespace rz
