/*
 * Gives the wash its tool stands and product cards, both of which enter from the right, rest at
 * the centre of their place and leave to the left. Slide does the moving, while the two classes
 * built on it just add their contents. The owner decides when to hide them after they have left.
 */
#include "racing_ui/wash/WashTool.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

constexpr float offScreen = 760;

}  // namespace

void Slide::masuk() {
    // The position is set before the widget is shown, so it doesn't appear at rest first. Showing
    // must in turn come before slideTo(), which ignores a hidden widget.
    node().localPosition.x = offScreen;
    show();
    slideTo(0, true);
}

// The widget stays enabled beyond the edge; finish() waits a second, longer than the slide of
// 0.45, before it hides a card.
void Slide::keluar() { slideTo(-offScreen, false); }

void Slide::slideTo(float x, bool entering) {
    if (!live()) return;
    // A slide still under way would go on pulling toward its own target, as when a stand is sent
    // off while coming in.
    stopRoutines();
    playSound("sound/whoosh");
    // OutBack overshoots the resting place and settles; InBack draws back a little before it
    // leaves.
    run(moveTo(node(), {x, 0, 0}, {0.45f, entering ? Ease::OutBack : Ease::InBack}));
}

ToolStand::ToolStand(const WashTool& tool) {
    addRays(*this, fill({-60, -60}));
    button = add<Button>("Alat", fill());
    sway(addPicture(*button, fill(), tool.picture), {.bob = 6, .rock = 5, .period = 1.3f});
}

// Every call adds two more particle views to the stand, so the caller must see to it that it is
// called once.
void ToolStand::spray() {
    playSound("sound/fairy");
    add<ParticleView>("mist", at(Anchor::Top, {0, -20}, {}),
                      ParticleStyle{.picture = "fx/puff",
                                    .colors = {white.withAlpha(0.7f), rgb(0xc8f1ff, 0.7f), rgb(0xe5d2ff, 0.7f)},
                                    .rate = 50,
                                    .burst = 14,
                                    .size = {30, 60},
                                    .growth = 3,
                                    .speed = {500, 1100},
                                    .spread = 28,
                                    .drag = 2});
    add<ParticleView>("blossoms", at(Anchor::Top, {0, -20}, {}),
                      ParticleStyle{.picture = "prop/cherry-blossom",
                                    .rate = 18,
                                    .size = {30, 56},
                                    .speed = {700, 1400},
                                    .spread = 32,
                                    .drag = 2,
                                    .spin = 200});
}

ProductCard::ProductCard(const WashTool& tool) {
    Plate& card = addPlate(*this, fill(), panelPlate());
    addRays(card, at(Anchor::Left, {-6, 20}, {250, 250}));
    sway(addPicture(card, at(Anchor::Left, {14, 34}, {210, 230}), tool.productPicture), {.bob = 5, .rock = 4});
    addLabel(card, at(Anchor::TopRight, {-30, -24}, {380, 56}), tool.product, inkText(40).colored(palette::blue));
    addLabel(card, at(Anchor::BottomRight, {-30, 28}, {380, 108}), tool.praise, inkText(28));
}

}  // namespace rz::racing
