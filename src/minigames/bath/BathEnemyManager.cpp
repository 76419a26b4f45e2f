/*
 * Feeds viruses into the bath from pools filled once at the start, so that a virus is shown and
 * hidden again rather than made anew. The special one is made outside the pools but under the same
 * parent node, which is how inPlay finds it too.
 */
#include "minigames/bath/BathEnemyManager.h"

#include "engine/audio/Audio.h"
#include "minigames/bath/BathGameController.h"

namespace rz::bath {

BathEnemyManager::BathEnemyManager(BathGameController& game) : BGC(game), viruses_(node().addChild("Viruses")) {
    for (int type = 0; type < typeCount; ++type)
        for (auto& virus : pools_[type]) virus = viruses_.make<BathEnemyBehaviour>("Virus", game, type, false);
}

BathEnemyBehaviour* BathEnemyManager::GetPooledObjectVirus(int type) const {
    const auto free = std::ranges::find_if(pools_[type], [](const auto& virus) { return !virus->shown(); });
    return free == pools_[type].end() ? nullptr : free->get();
}

// The pointers are copied out first, so a caller may hide viruses while it walks the list.
std::vector<BathEnemyBehaviour*> BathEnemyManager::inPlay() const {
    std::vector<BathEnemyBehaviour*> found;
    viruses_.forEachActiveChild([&](Node& virus) { found.push_back(&virus.get<BathEnemyBehaviour>()); });
    return found;
}

Routine BathEnemyManager::ieSpawnVirus() {
    co_await seconds(0.1f);
    log::debug("Psnggil Musuh");
    while (BGC.gameStart) {
        // When all five of the drawn type are out, this turn passes without a virus.
        if (auto* virus = GetPooledObjectVirus(drawVirusType(BGC.phaseGame, rng()))) release(*virus);
        co_await seconds(float(rng().between(1, 2)));
    }
}

void BathEnemyManager::spawnSpecialVirue() {
    release(viruses_.make<BathEnemyBehaviour>("SpecialVirus", BGC, BGC.rules.specialType, true));
    playSound("sound/magic");
}

void BathEnemyManager::release(BathEnemyBehaviour& virus) const {
    // Placed before it is shown, or it would appear where it was last hidden.
    virus.node().setPosition(BGC.room.spawnPoint->position() + Vec3{rng().uniform(-1, 1), rng().below(2), 0});
    virus.show();
    playSound("sound/bubble", 0.7f, decorRng().uniform(0.85f, 1.2f));
}

}  // namespace rz::bath
