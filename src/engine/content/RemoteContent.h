#pragma once

#include <set>

#include "engine/content/Catalog.h"
#include "engine/routine/Future.h"
#include "engine/storage/Files.h"

namespace rz {

/// The packs of a content host, and the cache they are downloaded into. A cached pack is named by its digest, so no
/// name from outside ever becomes a path, and nothing is mounted before it has been compared with that digest.
class RemoteContent {
public:
    /// Starts from the catalog that an earlier run left in the cache.
    RemoteContent(std::string catalogUrl, Path cacheFolder);

    /// Fetches the host's catalog, and says whether it differs from the known one. If that fails, the known one stays.
    Task<bool> updateCatalog();
    /// Bytes still to download: 0 when the cache holds the pack undamaged, or the catalog has no such label.
    Task<std::int64_t> downloadSize(std::string label);
    /// Brings the pack into the cache. `onProgress` hears a fraction from 0 to 1 every frame. False, and logged, when
    /// the download was refused, cut or damaged.
    Task<bool> download(std::string label, std::function<void(float)> onProgress);
    /// Makes the pack's assets usable. Throws unless `downloadSize` or `download` has found it whole.
    void mount(std::string_view label) const;

private:
    Path fileOf(const Catalog::Entry& pack) const { return cache_ / (pack.sha256 + ".pack"); }
    Path catalogFile() const { return cache_ / "catalog.json"; }
    void removeOutdatedPacks() const;

    std::string catalogUrl_;
    Path cache_;
    Catalog catalog_;
    std::set<std::string> verifiedDigests_;
};

}  // namespace rz
