/*
 * Starts particle effects and short springs. sparkle() puts a burst on the canvas and has
 * destroyWhenSpent() remove it. popIn() shows a widget, makes it transparent and leaves springUp()
 * to bring it in, with WholeAtTheEnd restoring it if that is cut short. Twinkles and confetti get
 * no such routine and stay with the parent they are added to.
 */
#include "widgets/Celebration.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz {
namespace {

/// Follows its own size, which is not known yet while its parent is being constructed.
class Twinkle : public ParticleView {
public:
    Twinkle()
        : ParticleView({.colors = {white, rgb(0xfff0a8)},
                        .rate = rateOver({}),
                        .lifetime = {0.8f, 1.6f},
                        .size = {16, 38},
                        .growth = 0.3f,
                        .speed = {4, 18},
                        .spin = 40}) {}

private:
    static float rateOver(Vec2 area) { return 3 + glm::length(area) / 200; }

    void arrange() override {
        // The old area must be read before it is overwritten below. Growing from nothing to 300 x
        // 400 multiplies the rate by 5.5 / 3, so 3 becomes 5.5 and a raised 6 becomes 11;
        // arranging again at the same size multiplies by 1.
        ParticleStyle& style = cloud.style;
        // By proportion, so that a rate which the caller has raised stays raised.
        style.rate *= rateOver(size()) / rateOver(style.area);
        style.area = {size(), 0};
    }
};

Routine destroyWhenSpent(Ref<ParticleView> view) {
    // The upper lifetime is that of the longest-lived particle, so a burst of 0.5 to 0.9 s is
    // removed after 1 s, with none left in the air.
    co_await realSeconds(view->cloud.style.lifetime.y + 0.1f);
    view->node().destroy();
}

/// Leaves a widget whole however its spring ends, since hiding its page cuts that short.
struct WholeAtTheEnd {
    Ref<Widget> widget;
    ~WholeAtTheEnd() {
        // The widget may be gone before its routine ends.
        if (widget) widget->opacity = widget->swell = 1;
    }
};

Routine springUp(Ref<Widget> widget, float delay) {
    // Made before the first wait, so that a spring stopped during its delay, while the widget is
    // still transparent, restores it too.
    const WholeAtTheEnd whole{widget};
    if (delay > 0) co_await realSeconds(delay);
    widget->opacity = 1;
    co_await tween({0.35f, Ease::OutBack, true}, [&](float t) { widget->swell = t; });
}

}  // namespace

void sparkle(Widget& on) {
    playSound("sound/sparkle");
    Canvas* canvas = on.node().findAbove<Canvas>();
    if (!canvas) return;
    // On the canvas, so that it outlives a widget that hides as it is rewarded.
    auto& burst =
        canvas->add<ParticleView>("sparkle", centered(canvas->toLocal(on.screenRect().center()), {}),
                                  ParticleStyle{.picture = "fx/star",
                                                .colors = {palette::gold, rgb(0xffe98a), white, palette::pink},
                                                .burst = 22,
                                                .lifetime = {0.5f, 0.9f},
                                                .size = {20, 44},
                                                .growth = 0.4f,
                                                .speed = {200, 560},
                                                .gravity = {0, -500, 0},
                                                .drag = 2.5f,
                                                .spin = 240});
    burst.run(destroyWhenSpent(burst));
}

void popIn(Widget& widget, float delay) {
    widget.show();
    // A widget still inactive after show(), as under a hidden parent, keeps its opacity, so it is
    // simply there once it becomes active.
    if (!widget.node().active()) return;
    widget.opacity = 0;
    widget.run(springUp(widget, delay));
}

ParticleView& addTwinkle(Widget& parent, Layout place) { return parent.add<Twinkle>("twinkle", place); }

ParticleView& addConfetti(Widget& parent) {
    const Vec2 canvas = screen().canvasSize();
    // Starts 20 above the top edge, which is 380 up on a canvas 720 high, in a strip as wide as
    // the canvas, so that pieces fall into view.
    return parent.add<ParticleView>("confetti", centered({0, canvas.y / 2 + 20}, {}),
                                    ParticleStyle{.picture = "fx/confetti",
                                                  .colors = {palette::pink, palette::gold, palette::green, palette::sky,
                                                             palette::purple, palette::orange},
                                                  .rate = 28,
                                                  .burst = 30,
                                                  .lifetime = {3, 4},
                                                  .size = {12, 22},
                                                  .speed = {120, 420},
                                                  .direction = -axis::up,
                                                  .spread = 35,
                                                  .area = {canvas.x, 20, 0},
                                                  .gravity = {0, -140, 0},
                                                  .drag = 0.6f,
                                                  .spin = 300});
}

PictureBox& addRays(Widget& parent, Layout place) {
    return sway(addPicture(parent, place, "fx/rays", rgb(0xffd75e)), {.pulse = 0.04f, .spin = -14});
}

}  // namespace rz
