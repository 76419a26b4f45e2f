#pragma once

#include "minigames/runner/PlayOpjectPooler.h"
#include "minigames/runner/RunnerRules.h"

namespace rz::runner {

class CoinGenerator : public Component {
public:
    CoinGenerator(const RunnerRules& rules, Node& destructPoint);

    /// Three in a row, each up to two units higher.
    void spawnCoin(Vec3 position);

private:
    float distanceBetweenCoin;
    Ref<PlayOpjectPooler> coinPool;
};

}  // namespace rz::runner
