#pragma once

#include "engine/content/Table.h"

namespace rz {

/// Tips for the parent to read while a world loads.
struct ParentInsight {
    struct Entry {
        std::string judul, isi;
        RZ_FIELDS(judul, isi)
    };
    std::vector<Entry> listParentInsight;
    RZ_FIELDS(listParentInsight)

    static ParentInsight load() { return loadTable<ParentInsight>("start/parent-insights"); }
};

}  // namespace rz
