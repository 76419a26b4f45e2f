/*
 * Builds one hidden effect of light and sparks, which is then carried from stand to stand instead
 * of being made anew for each card. While it hangs under a turning card, its Level component keeps
 * it unturned.
 */
#include "scan/ScanEffect.h"

#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "widgets/Sway.h"
#include "widgets/Theme.h"

namespace rz::scan {
namespace {

/// Keeps its node unturned while the card under it turns.
class Level : public Component {
    // Repeated each frame, because the card's turn reaches this node through its parents.
    void lateUpdate() override { node().setRotation({}); }
};

}  // namespace

Node& addScanEffect(Node& parent) {
    Node& effect = parent.addChild("ScanEffect");
    effect.setActive(false);
    effect.add<Level>();

    // The light also hides the printed figure behind the living one.
    auto& glow = effect.make<Sprite>("Glow", "scan/glow", 1.6f, -2);
    // Level undoes the card's turn, so this offset runs along the world's axes and not the card's.
    glow.node().localPosition = {0, 0.42f, 0.4f};
    sway(glow, {.pulse = 0.04f, .spin = -16});

    effect.make<Particles>("Sparks", ParticleStyle{.picture = "fx/star",
                                                   .colors = {palette::gold, white, theme().frame, palette::sky},
                                                   .rate = 9,
                                                   .burst = 36,
                                                   .lifetime = {0.8f, 1.5f},
                                                   .size = {0.05f, 0.12f},
                                                   .growth = 0.4f,
                                                   .speed = {0.6f, 1.7f},
                                                   .spread = 65,
                                                   .area = {0.8f, 0, 0.2f},
                                                   .drag = 1.2f,
                                                   .spin = 200});
    return effect;
}

void showScanEffect(Node& effect, Node& stand) {
    // Keeping the local place sets the effect at the same spot on the new stand; keeping its place
    // in the world would leave it where the last card was.
    effect.setParent(stand, Node::Keep::LocalPlace);
    effect.setActive(true);
}

}  // namespace rz::scan
