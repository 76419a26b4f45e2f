/*
 * Reads the photo folder through folders() and sorts it by path, so the file names decide which
 * photo comes first.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/storage/Folders.h"

namespace rz {

/// The gallery's photos, oldest first.
inline std::vector<Path> albumPhotos() {
    std::error_code missing;
    // With an error code to fill, a folder that isn't there gives an empty vector instead of an
    // exception.
    std::vector<Path> photos(std::filesystem::directory_iterator(folders().pictures / "Radezir Rizu Dovu ", missing),
                             {});
    std::ranges::sort(photos);
    return photos;
}

}  // namespace rz
