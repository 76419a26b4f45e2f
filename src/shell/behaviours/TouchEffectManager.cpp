/*
 * Answers each pointer press with a burst of glints from a fixed set of particle widgets made in
 * the constructor. A widget counts as free while it is hidden: update() takes the first hidden
 * one, moves it to the press and shows it.
 */
#include "shell/behaviours/TouchEffectManager.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/ParticleView.h"
#include "shell/behaviours/Lifetime.h"
#include "widgets/Basics.h"

namespace rz {

constexpr int overEverything = 300, poolSize = 5;

TouchEffectManager::TouchEffectManager() : Canvas(overEverything) {
    const ParticleStyle glints{.colors = {white, palette::gold, palette::pink},
                               .burst = 8,
                               .lifetime = {0.3f, 0.45f},
                               .size = {18, 34},
                               .growth = 0.4f,
                               .speed = {120, 240},
                               .drag = 3,
                               .spin = 200};
    for (int i = 0; i < poolSize; ++i) {
        Widget& effect = add<ParticleView>("TouchEffect", {}, glints);
        effect.hide();
        effect.node().add<ParticleBehaviour>();
        listTouchEffect_.emplace_back(effect);
    }
}

// A pool already marked destroyed does not count, or this one would remove itself in favour of one
// that is going away.
void TouchEffectManager::awake() {
    // Two pools would show every press twice.
    for (const TouchEffectManager* pool : world().kept().findAllBelow<TouchEffectManager>())
        if (pool != this && !pool->node().destroyed()) return node().destroy();
}

void TouchEffectManager::update() {
    if (!input().pointer().pressed) return;
    const auto free =
        std::ranges::find_if(listTouchEffect_, [](const Ref<Widget>& effect) { return !effect->shown(); });
    // While all five are showing, a press gets no burst; it is not queued.
    if (free == listTouchEffect_.end()) return;
    (*free)->node().localPosition = {screen().toCanvas(input().pointer().position), 0};
    (*free)->show();
}

}  // namespace rz
