/*
 * Lays out rows of three coins for the runner from a pool. The constructor gives the pool a recipe
 * that builds each coin and ties it to the destruct point; spawnCoin then only places and
 * activates pooled coins.
 */
#include "minigames/runner/CoinGenerator.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "widgets/Sway.h"

namespace rz::runner {
namespace {

// Enough for eight rows of three.
constexpr int pooledCoins = 24;

/// It keeps the picture that it gets here however often it is used.
void buildCoin(Node& coin, const RunnerRules& rules) {
    coin.tag = tag::coin;
    // A trigger reports contact without blocking the runner's way.
    coin.add<Collider2D>(Circle2D{0.6f}, Collider2DOptions{.trigger = true});
    sway(coin.addChild("glow").add<Sprite>("fx/glow", 2.f, 1), {.pulse = 0.15f, .period = 1.1f}).paint.color =
        rgb(0xfff6b8);
    sway(coin.addChild("picture").add<Sprite>(decorRng().pick(rules.coinPictures), 1.05f, 2),
         {.bob = 0.1f, .rock = 10, .period = 1.5f});
}

}  // namespace

CoinGenerator::CoinGenerator(const RunnerRules& rules, Node& destructPoint)
    : distanceBetweenCoin(rules.distanceBetweenCoin),
      coinPool(node().make<PlayOpjectPooler>("Coin", pooledCoins, [&rules, &destructPoint](Node& coin) {
          buildCoin(coin, rules);
          coin.add<PlatformDestroyer>(destructPoint);
      })) {}

void CoinGenerator::spawnCoin(Vec3 position) {
    // The middle coin comes first, then left and right: at x 10 with a distance of 2 they stand at
    // 10, 8 and 12. Each draws its own height of 0, 1 or 2.
    for (const float side : {0.f, -1.f, 1.f}) {
        Node& coin = coinPool->getPooledObject();
        coin.setPosition(position + Vec3(side * distanceBetweenCoin, rng().below(3), 0));
        // Activated only once placed, so that a reused coin does not appear at its old spot.
        coin.setActive(true);
    }
}

}  // namespace rz::runner
