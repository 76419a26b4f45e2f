/*
 * Lays the course ahead of the view, at most one platform a frame, each a random gap beyond the
 * right end of the last. Copies come from one pool for each kind, in the order of rules.platforms,
 * so one index serves both. A copy hides itself once it lies behind the view and is then free
 * again. The start platform belongs to no pool, so restart can hide the pooled ones and still
 * leave ground under the start.
 */
#include "minigames/runner/PlatformGenerator.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"

namespace rz::runner {
namespace {

constexpr float cliffHeight = 8, skyHeight = 14;
/// How far down a platform's picture its top lies.
constexpr float groundLine = 0.44f;

void buildPlatform(Node& platform, const PlatformKind& kind) {
    const PictureRef picture = kind.picture;
    platform.addChild("picture", {0, 0, 3}).add<Sprite>(picture, picture->size().x / canvasUnitsPerUnit, -1).pivot.y =
        1 - groundLine;

    // Over the middle, so that a pet brought back to it has room to land and to take a run-up.
    Node& checkPoint = platform.addChild("CheckPoint", {0, skyHeight / 2, 0});
    checkPoint.tag = tag::checkPoint;
    checkPoint.add<Collider2D>(Box2D{{0.2f, skyHeight}}, Collider2DOptions{.trigger = true});

    platform.layer = groundLayer;
    // Centred 4 below the node and 8 high, so the top of the box lies exactly at the node's
    // height.
    platform.add<Collider2D>(Box2D{{kind.width, cliffHeight}}, Collider2DOptions{.center = {0, -cliffHeight / 2}});
}

}  // namespace

PlatformGenerator::PlatformGenerator(const RunnerRules& rules, Node& generatePoint, Node& destructPoint)
    : rules_(rules), GeneratePoint(generatePoint), coins_(node().make<CoinGenerator>("Coins", rules, destructPoint)) {
    for (const PlatformKind& kind : rules.platforms)
        ArrayPOP.emplace_back(
            node().make<PlayOpjectPooler>("Platform", rules.pooledAmount, [&kind, &destructPoint](Node& platform) {
                // The pool keeps this builder and calls it again whenever no copy is free, so the
                // rules that kind refers to must outlive the pool.
                buildPlatform(platform, kind);
                platform.add<PlatformDestroyer>(destructPoint);
            }));

    const PlatformKind& longest = *std::ranges::max_element(rules.platforms, {}, &PlatformKind::width);
    buildPlatform(node().addChild("StartPlatform", {startEdge - longest.width / 2, rules.minHeight, 0}), longest);
    restart();
}

void PlatformGenerator::restart() {
    for (const auto& pool : ArrayPOP) pool->hideAll();
    edge_ = {startEdge, rules_.minHeight, 0};
}

void PlatformGenerator::update() {
    if (edge_.x >= GeneratePoint->position().x) return;
    const float gap = rng().uniform(rules_.distanceWidthMin, rules_.distanceWidthMax);
    const int kind = rng().below(int(ArrayPOP.size()));
    const float halfWidth = rules_.platforms[kind].width / 2;
    const float height = edge_.y + rng().uniform(-rules_.maxHeightChange, rules_.maxHeightChange);
    // With the edge at 20, a gap of 3 and a width of 8, the middle goes to 27 and the next edge to
    // 31. Clamping keeps a row of steps in one direction from leaving the allowed heights.
    const Vec3 place{edge_.x + gap + halfWidth, std::clamp(height, rules_.minHeight, rules_.maxHeight), 0};

    newestPlatform = ArrayPOP[kind]->getPooledObject();
    newestPlatform->setPosition(place);
    newestPlatform->setActive(true);
    if (float(rng().below(10)) < rules_.randomCoinThreshold) coins_->spawnCoin(place + axis::up);
    edge_ = place + halfWidth * axis::right;
}

}  // namespace rz::runner
