#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/core/Binary.h"

namespace rz {

using Path = std::filesystem::path;

// Each of these first waits for the writes of its file that were handed to the file writer (FileWriter.h), so that
// it sees, and comes after, every write asked for before it.

/// Empty when the file is missing or cannot be read.
std::optional<Bytes> readFile(const Path& file);

/// Replaces a file whole, creating its folder if need be, and waits for the disk. Whatever goes wrong, and whenever
/// the power fails, the old or the new content is there afterwards. A failure is logged.
bool replaceFile(const Path& file, std::string_view bytes);

/// Renames a file that cannot be understood, so that nothing overwrites what a person might still rescue.
void setAside(const Path& file);

/// Asked before each step of a replacement; when it answers true, that step fails as it would on a broken disk. Each
/// write takes a copy of the one that is set as it is asked for, and keeps it: one handed to the file writer still
/// calls its copy after another is set. Any thread may set it while others write.
class FileFault {
public:
    FileFault& operator=(std::function<bool()> fault);
    /// A copy of the one that is set.
    std::function<bool()> now() const;

private:
    mutable std::mutex mutex_;
    std::function<bool()> fault_;
};
extern FileFault injectFileFault;

/// `replaceFile` itself, with the given fault, without waiting for the file writer: what the writer does.
bool writeWhole(const Path& file, std::string_view bytes, const std::function<bool()>& fault);

}  // namespace rz
