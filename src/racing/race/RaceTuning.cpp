/*
 * Loads the tuning table on first use; later calls share it.
 */
#include "racing/race/RaceTuning.h"

#include "engine/content/Table.h"

namespace rz::racing {

const RaceTuning& tuning() {
    static const auto table = loadTable<RaceTuning>("racing/rules/tuning");
    return table;
}

}  // namespace rz::racing
