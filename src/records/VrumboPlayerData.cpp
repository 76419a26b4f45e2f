/*
 * Derives a card's stars from its text and gives specials a hand-written JSON form.
 */
#include "records/VrumboPlayerData.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace rz {

int rarityTier(std::string_view text) {
    // The first match wins, in the order normal, rare, ultimate: "SUPER_PAPA_rare" gives 2.
    return contains(text, "normal") ? 1 : contains(text, "rare") ? 2 : contains(text, "ultimate") ? 3 : 0;
}

Json StatusSpesial::toJson() const { return Json::object({{"SpecialName", SpecialName}, {"jumlah", jumlah}}); }

void StatusSpesial::readJson(const Json& json) {
    rz::readJson(json["SpecialName"], SpecialName);
    rz::readJson(json["jumlah"], jumlah);
}

}  // namespace rz
