// The family's photos. They stay on this device: nothing here sends or logs a picture.
#pragma once

#include <string_view>

namespace rz {

/// Puts a file into an album of the user's pictures folder, and says whether that worked. A name that is taken gets a
/// number, so that no earlier photo is lost.
[[nodiscard]] bool saveToGallery(std::string_view album, std::string_view fileName, std::string_view bytes);

}  // namespace rz
