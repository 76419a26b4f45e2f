/*
 * Finds entries by name across the mounted packs and caches the assets made from them. `mount`
 * records which pack owns each name, and `read` fetches the bytes from there.
 */
#include "engine/content/Assets.h"

namespace rz {

void Assets::mount(const Path& packFile) {
    const auto pack = std::make_shared<Pack>(packFile);
    for (const std::string& entry : pack->names()) {
        packOf_[entry] = pack;
        // Makes the next `get` load from the new pack; those who hold the old asset keep it.
        loaded_.erase(entry);
    }
}

Bytes Assets::read(std::string_view entry) const {
    const auto found = packOf_.find(entry);
    if (found == packOf_.end())
        fail("no mounted pack holds \"{}\": is its source in content/, and its world loaded?", entry);
    return found->second->read(found->first);
}

std::vector<std::string> Assets::entriesUnder(std::string_view prefix) const {
    std::vector<std::string> entries;
    // Names are sorted, so those with the prefix lie side by side, starting at the lower bound.
    for (auto it = packOf_.lower_bound(prefix); it != packOf_.end() && it->first.starts_with(prefix); ++it)
        entries.push_back(it->first);
    return entries;
}

void Assets::releaseUnused() {
    // A count of 1 means that only this cache holds the asset.
    std::erase_if(loaded_, [](const auto& asset) { return asset.second.use_count() == 1; });
}

}  // namespace rz
