/*
 * Numbers all cards by their place in one list, built on first use and then kept, so references to
 * it stay valid. The order of the catalogue is therefore part of the numbering.
 */
#include "racing/store/Markers.h"

#include <algorithm>

#include "engine/content/Table.h"
#include "racing/garage/Catalog.h"
#include "racing/race/PowerUpStat.h"

namespace rz::racing {
namespace {

struct ProgressTable {
    std::vector<float> maxExp;
    std::vector<std::string> specials;
    RZ_FIELDS(maxExp, specials)
};

const ProgressTable& progressTable() {
    static const auto table = loadTable<ProgressTable>("garage/progress");
    return table;
}

std::vector<std::string> listMarkers() {
    std::vector<std::string> names;
    for (const CarInfo& car : allCars()) names.push_back(car.name);
    // Power-up n must land on marker 30 + n, since other code adds `firstPowerUpMarker` without a
    // lookup. That holds while exactly 30 cars come before them, and the specials start at 44 only
    // after 14 power-ups.
    for (int number = 0; const statPU& powerUp : listDeskripsiPowerUp())
        names.push_back(fmt::format("{}_{}_{}", powerUp.nama, powerUp.rarity, number++));
    names.insert(names.end(), progressTable().specials.begin(), progressTable().specials.end());
    return names;
}

}  // namespace

const std::vector<std::string>& urutanMarker() {
    static const auto names = listMarkers();
    return names;
}

std::optional<int> markerNumber(std::string_view name) {
    const auto found = std::ranges::find(urutanMarker(), name);
    if (found == urutanMarker().end()) return std::nullopt;
    return int(found - urutanMarker().begin());
}

const std::vector<float>& maxExp() { return progressTable().maxExp; }

}  // namespace rz::racing
