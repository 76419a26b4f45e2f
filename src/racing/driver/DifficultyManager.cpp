#include "racing/driver/DifficultyManager.h"

#include "engine/content/Table.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"

namespace rz::racing {
namespace {

struct DifficultyManager {
    std::vector<std::vector<DriverSkill>> difficulties;
    std::vector<float> stageSpeedOffset;
    RZ_FIELDS(difficulties, stageSpeedOffset)
};

const auto& entryOrNearest(const auto& list, int index) { return list[std::clamp(index, 0, int(list.size()) - 1)]; }

}  // namespace

float Whim::draw() const { return successRate < rng().between(0, 100) ? rng().uniform(least, most) : 0; }

DriverSkill rivalSkill(int playerNumber, int stage) {
    static const auto table = loadTable<DifficultyManager>("racing/rules/rivals");
    const auto& rivals = entryOrNearest(table.difficulties, prefs().getInt("DifficultyChoise"));
    DriverSkill skill = entryOrNearest(rivals, playerNumber - 2);
    skill.addGlobalSpeedOffset += entryOrNearest(table.stageSpeedOffset, stage);
    return skill;
}

}  // namespace rz::racing
