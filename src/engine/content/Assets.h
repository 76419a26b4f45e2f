#pragma once

#include <map>
#include <memory>

#include "engine/content/Pack.h"
#include "engine/core/Service.h"

namespace rz {

/// Everything in the mounted packs, by name. An asset's name is its source's path under content/ without the
/// ending: content/castle/hall/day.svg is the picture "castle/hall/day".
class Assets : public Service<Assets> {
public:
    /// Entries of a later pack take the place of earlier ones with the same name.
    void mount(const Path& packFile);

    /// `entry` is an asset's name with the ending of its kind.
    bool has(std::string_view entry) const { return packOf_.contains(entry); }
    Bytes read(std::string_view entry) const;
    std::vector<std::string> entriesUnder(std::string_view prefix) const;

    /// The asset, shared with whoever else holds it. A kind of asset has a static `ending` and is made from its bytes.
    template <class Kind>
    std::shared_ptr<const Kind> get(std::string_view name) {
        const std::string entry = std::string(name).append(Kind::ending);
        auto found = loaded_.find(entry);
        if (found == loaded_.end()) found = loaded_.emplace(entry, std::make_shared<const Kind>(read(entry))).first;
        return std::static_pointer_cast<const Kind>(found->second);
    }

    /// Frees the assets that nothing holds. The engine calls this once a new scene is built.
    void releaseUnused();

private:
    std::map<std::string, std::shared_ptr<Pack>, std::less<>> packOf_;
    std::map<std::string, std::shared_ptr<const void>> loaded_;
};

inline Assets& assets() { return Assets::current(); }

}  // namespace rz
