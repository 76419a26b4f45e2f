/*
 * Looks up the farm's rules: the names of picks, the kinds they stand for and how long a kind
 * takes to grow.
 */
#include "minigames/farm/FarmRules.h"

#include "engine/content/Table.h"

namespace rz::farm {

std::string_view nameOf(Pick pick) {
    constexpr std::string_view names[]{"Null",  "Sapi",   "Ayam", "Bucket", "Scythe",    "Rumput",
                                       "Knife", "Gandum", "Kol",  "Jeruk",  "Strawberry"};
    // Indexed by the enum's value, so the order must match `Pick`.
    return names[int(pick)];
}

std::string Produce::picture(std::string_view look) const { return fmt::format("castle/farm/{}/{}", name, look); }

const Produce* FarmRules::find(std::string_view name) const {
    const auto found = std::ranges::find(produce, name, &Produce::name);
    return found == produce.end() ? nullptr : &*found;
}

int FarmRules::growthSeconds(const Produce& kind) const {
    // A harvest time of 4:00 with 30 minutes sooner gives 14400 - 5400 = 9000 seconds.
    return harvestTimeHourMinute.seconds() - HourMinute{1, kind.minutesSooner}.seconds();
}

const FarmRules& rules() {
    static const FarmRules table = loadTable<FarmRules>("castle/farm/rules");
    return table;
}

}  // namespace rz::farm
