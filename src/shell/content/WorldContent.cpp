/*
 * Ties each world to its fixed names and gathers its content keys from the mounted packs.
 */
#include "shell/content/WorldContent.h"

#include "engine/content/Table.h"

namespace rz {

const WorldContent& contentOf(GameType world) {
    using namespace TvMessageCenter;
    static constexpr WorldContent racing{"QV", "racing", AA_GETDOWNLOADSIZE_QV, AA_DOWNLOADPERCENTAGE_QV,
                                         AA_UPDATETEXT_QV};
    static constexpr WorldContent castle{"ZR", "castle", AA_GETDOWNLOADSIZE_ZR, AA_DOWNLOADPERCENTAGE_ZR,
                                         AA_UPDATETEXT_ZR};
    // Both are static, so the reference stays valid for the whole run.
    return world == GameType::Vrumbo ? racing : castle;
}

KeyTable readKeys(GameType world) {
    KeyTable keys;
    for (const std::string& entry : assets().entriesUnder(fmt::format("{}/keys/", contentOf(world).folder)))
        keys.merge(loadTable<KeyTable>(entry.substr(0, entry.rfind('.'))));
    return keys;
}

}  // namespace rz
