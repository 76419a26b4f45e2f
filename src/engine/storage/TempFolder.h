/*
 * Makes a uniquely named folder under the system's temporary one and deletes it with its contents
 * at the end.
 */
#pragma once

#include <cstdlib>

#include "engine/storage/Files.h"

namespace rz {

/// A new, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "radezir-XXXXXX";
        // `mkdtemp` writes the chosen name over the X's, so `pattern` then holds the real path.
        if (!::mkdtemp(pattern.data())) fail("could not make a folder like {}", pattern);
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const Path& path() const { return path_; }
    Path operator/(const Path& name) const { return path_ / name; }

private:
    Path path_;
};

}  // namespace rz
