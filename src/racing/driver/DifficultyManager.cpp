#include "racing/driver/DifficultyManager.h"

#include "engine/content/Table.h"
#include "engine/core/Random.h"

namespace rz::racing {
namespace {

struct DifficultyManager {
    std::vector<std::vector<DriverSkill>> difficulties;
    std::vector<float> stagePace;
    RZ_FIELDS(difficulties, stagePace)
};

const DifficultyManager& table() {
    static const auto loaded = loadTable<DifficultyManager>("racing/rules/rivals");
    return loaded;
}

const auto& entryOrNearest(const auto& list, int index) { return list[std::clamp(index, 0, int(list.size()) - 1)]; }

}  // namespace

float Whim::draw() const { return successRate < rng().between(0, 100) ? rng().uniform(least, most) : 0; }

DriverSkill rivalSkill(int playerNumber, int difficulty) {
    return entryOrNearest(entryOrNearest(table().difficulties, difficulty), playerNumber - 2);
}

float rivalPace(int stage) { return entryOrNearest(table().stagePace, stage); }

}  // namespace rz::racing
