/*
 * Converts the cloud document to and from a JSON object with one key for each of its three
 * records.
 */
#include "records/UserSaveData.h"

#include "engine/core/Json.h"

namespace rz {

Json UserSaveData::toJson() const {
    return Json::object({{"vrumbo_data", rz::toJson(vrumbo_data)},
                         {"lumora_data", rz::toJson(*lumora_data)},
                         {"registered_data", rz::toJson(registered_data)}});
}

void UserSaveData::readJson(const Json& json) {
    for (const auto& [key, part] : json.members()) {
        if (key == "vrumbo_data") vrumbo_data = fromJson<VrumboPlayerData>(part);
        // A fresh record is allocated instead of assigning through the pointer, so other holders
        // of the old one keep it unchanged.
        if (key == "lumora_data")
            lumora_data = std::make_shared<LumoraCastlePlayerData>(fromJson<LumoraCastlePlayerData>(part));
        if (key == "registered_data") registered_data = fromJson<RegisteredClass>(part);
    }
}

}  // namespace rz
