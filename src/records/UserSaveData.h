#pragma once

#include <memory>

#include "records/LumoraCastlePlayerData.h"
#include "records/RegisteredClass.h"
#include "records/VrumboPlayerData.h"

namespace rz {

/// The document in the cloud saved game.
struct UserSaveData {
    VrumboPlayerData vrumbo_data;
    /// Never null. The castle store's live record may be this very one.
    std::shared_ptr<LumoraCastlePlayerData> lumora_data = std::make_shared<LumoraCastlePlayerData>();
    RegisteredClass registered_data;

    Json toJson() const;
    /// Each part that the JSON holds is replaced as a whole; the others stay.
    void readJson(const Json& json);
};

}  // namespace rz
