#pragma once

#include "shell/bus/TvMessageCenter.h"
#include "shell/content/ContentKinds.h"
#include "shell/content/GameType.h"

namespace rz {

/// The names that go with one world's content.
struct WorldContent {
    std::string_view label;   ///< in the catalog
    std::string_view folder;  ///< under content/, and the name of the baked pack
    std::string_view sizeMessage, progressMessage, textMessage;
};

const WorldContent& contentOf(GameType world);

using KeyTable = std::map<std::string, ContentObject, std::less<>>;

/// The content keys of a world whose pack is mounted. Of two keys with one name, the first holds.
KeyTable readKeys(GameType world);

/// The content keys of the worlds that have been loaded.
struct DatabaseInformation {
    KeyTable Vrumbo_assets, LumoraCastel_assets;

    KeyTable& of(GameType world) { return world == GameType::Vrumbo ? Vrumbo_assets : LumoraCastel_assets; }
};

}  // namespace rz
