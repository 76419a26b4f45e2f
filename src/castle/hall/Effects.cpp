/*
 * Builds the particle bursts of the hall: the style functions return plain descriptions, addEffect
 * turns a style into an emitter, and replay fires it. An emitter is made once and kept hidden,
 * then replayed as often as needed, so a repeat makes no new node.
 */
#include "castle/hall/Effects.h"

#include "castle/hall/HallLayout.h"
#include "widgets/Theme.h"

namespace rz::castle::hall {

Particles& addEffect(Node& parent, std::string name, Vec2 place, ParticleStyle style) {
    auto& effect = parent.make<Particles>(std::move(name), std::move(style));
    // The depth of -30 brings it before the solid figures, while order places it above the
    // furniture at -1.
    effect.node().localPosition = {place, inFront};
    effect.order = order::effect;
    effect.hide();
    return effect;
}

void replay(const Component& effect) {
    // The effect may still be shown from its last run, so it is hidden first to give show a fresh
    // start.
    effect.hide();
    effect.show();
}

ParticleStyle starBurst() {
    return {.picture = "fx/star",
            .colors = {palette::gold, rgb(0xffe98a), white, palette::pink},
            .burst = 16,
            .lifetime = {0.4f, 0.8f},
            .size = {0.3f, 0.6f},
            .growth = 0.4f,
            .speed = {3, 7},
            .gravity = {0, -6, 0},
            .drag = 2.5f,
            .spin = 240};
}

ParticleStyle hearts() {
    return {.picture = "prop/sparkling-heart",
            .burst = 6,
            .lifetime = {0.8f, 1.3f},
            .size = {0.35f, 0.6f},
            .speed = {1.5f, 3.5f},
            .spread = 60,
            .drag = 1.2f,
            .spin = 40};
}

ParticleStyle darkSmoke() {
    return {.picture = "fx/puff",
            .colors = {rgb(0x6b3fa8), rgb(0x9a6ae0), rgb(0x4a2260)},
            .burst = 18,
            .lifetime = {0.6f, 1.1f},
            .size = {1, 1.8f},
            .growth = 1.5f,
            .speed = {1.5f, 4.5f},
            .area = {1, 2, 0},
            .drag = 2.5f,
            .spin = 90};
}

}  // namespace rz::castle::hall
