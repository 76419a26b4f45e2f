#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Binary.h"

namespace rz {

using Path = std::filesystem::path;

/// Empty when the file is missing or cannot be read.
std::optional<Bytes> readFile(const Path& file);

/// Replaces a file whole, creating its folder if need be. Whatever goes wrong, and whenever the power fails, the
/// old or the new content is there afterwards. A failure is logged.
bool replaceFile(const Path& file, std::string_view bytes);

/// Renames a file that cannot be understood, so that nothing overwrites what a person might still rescue.
void setAside(const Path& file);

/// Asked before each step of `replaceFile`; when it answers true, that step fails as it would on a broken disk.
extern std::function<bool()> injectFileFault;

}  // namespace rz
