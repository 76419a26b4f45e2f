#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace rz {

/// What the content host offers: one pack for each label.
struct Catalog {
    struct Entry {
        std::string label;
        std::string file;  ///< its name on the host, beside the catalog
        std::int64_t size = 0;
        std::string sha256;
        RZ_FIELDS(label, file, size, sha256)
    };
    std::vector<Entry> packs;
    RZ_FIELDS(packs)

    /// Empty unless every entry has a plain file name, a believable size and a digest.
    static std::optional<Catalog> parse(std::string_view json);
    const Entry* find(std::string_view label) const;
};

}  // namespace rz
