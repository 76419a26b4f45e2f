#include "records/VrumboPlayerData.h"

#include "engine/core/Json.h"

namespace rz {

Json StatusSpesial::toJson() const { return Json::object({{"SpecialName", SpecialName}, {"jumlah", jumlah}}); }

void StatusSpesial::readJson(const Json& json) {
    rz::readJson(json["SpecialName"], SpecialName);
    rz::readJson(json["jumlah"], jumlah);
}

}  // namespace rz
