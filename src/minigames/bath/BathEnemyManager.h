#pragma once

#include <array>

#include "minigames/bath/BathEnemyBehaviour.h"

namespace rz::bath {

/// Keeps the viruses in a pool for each type, and sends them up out of the tub.
class BathEnemyManager : public Component {
public:
    explicit BathEnemyManager(BathGameController& game);

    /// One every second or two, for as long as the game runs.
    void SpawnVirus() { run(ieSpawnVirus()); }
    void spawnSpecialVirue();
    /// The first free one of that type, or null when all are in play.
    BathEnemyBehaviour* GetPooledObjectVirus(int type) const;
    /// Those on the screen, the special one among them.
    std::vector<BathEnemyBehaviour*> inPlay() const;

private:
    static constexpr int jumlahmax = 5;

    Routine ieSpawnVirus();
    void release(BathEnemyBehaviour& virus) const;

    BathGameController& BGC;
    Node& viruses_;
    std::array<std::array<Ref<BathEnemyBehaviour>, jumlahmax>, typeCount> pools_;
};

}  // namespace rz::bath
