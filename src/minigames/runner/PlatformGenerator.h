#pragma once

#include "minigames/runner/CoinGenerator.h"

namespace rz::runner {

/// Lays platforms and their coins ahead of the view. A platform's position is the middle of its top.
class PlatformGenerator : public Component {
public:
    /// The pet starts on a lasting platform that ends here.
    static constexpr float startEdge = 9;

    PlatformGenerator(const RunnerRules& rules, Node& generatePoint, Node& destructPoint);

    Ref<Node> newestPlatform;

    /// Takes every platform away, to begin again at the start.
    void restart();

private:
    void update() override;

    const RunnerRules& rules_;
    Ref<Node> GeneratePoint;
    std::vector<Ref<PlayOpjectPooler>> ArrayPOP;
    Ref<CoinGenerator> coins_;
    Vec3 edge_;  ///< the top right corner of the newest platform
};

}  // namespace rz::runner
