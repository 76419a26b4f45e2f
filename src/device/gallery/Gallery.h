// The family's photos. They stay on this device: nothing here sends or logs a picture.
#pragma once

#include <string_view>

#include "engine/storage/FileWriter.h"

namespace rz {

/// Hands a file for an album of the user's pictures folder to the file writer, which the game waits for before it
/// quits or goes out of sight. A name that is taken, or waiting to be written, gets a number, so that no earlier photo
/// is lost.
[[nodiscard]] FileWrite saveToGallery(std::string_view album, std::string_view fileName, Bytes bytes);

}  // namespace rz
