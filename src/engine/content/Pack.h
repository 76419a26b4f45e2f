#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/storage/Files.h"

struct zip;

namespace rz {

/// One archive of baked assets. Entries are only ever read into memory, so their names never become paths.
class Pack {
public:
    /// Throws when the file is not a pack.
    explicit Pack(const Path& file);

    std::vector<std::string> names() const;
    /// Throws when the entry is missing or damaged. Any thread may read.
    Bytes read(const std::string& name) const;

    struct Entry {
        std::string name;
        Bytes bytes;
        RZ_FIELDS(name, bytes)
    };
    /// The same entries always give the same file, so an unchanged pack is never downloaded again.
    static void write(const Path& file, const std::vector<Entry>& entries);

private:
    std::unique_ptr<zip, void (*)(zip*)> archive_;
    mutable std::mutex reading_;
};

}  // namespace rz
