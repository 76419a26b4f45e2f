/*
 * Records touches as numbered strokes and paints them as a glowing line. A press opens a stroke,
 * and drags add points to it while the pad is touchable and the finger is over it. Points are kept
 * in screen pixels with y negated, and draw turns them back into local places.
 */
#include "minigames/runner/DrawPad.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "widgets/Theme.h"

namespace rz::runner {

DrawPad::DrawPad() {
    touchable = true;
    glitter_ = add<ParticleView>("glitter", centered({}, {}),
                                 ParticleStyle{.colors = {palette::gold, white},
                                               .rate = 40,
                                               .size = {16, 36},
                                               .growth = 0.2f,
                                               .speed = {30, 120},
                                               .spin = 120});
    glitter_->emitting = false;
}

void DrawPad::onPress(const Touch& touch) {
    log::debug("sebelum garis");
    // The increment inside this call is what begins a new stroke, from -1 to 0 on the first press.
    // Without it separate strokes would be joined.
    log::debug("garis {}", ++strokeId);
    playSound("sound/draw");
    // Records the first point at once, so a mere tap leaves a dot.
    onDrag(touch);
}

void DrawPad::onDrag(const Touch& touch) {
    glitter_->emitting = touchable && screenRect().contains(touch.position);
    if (!glitter_->emitting) return;
    glitter_->node().localPosition = {toLocal(touch.position), 0};
    points.push_back({{touch.position.x, -touch.position.y}, strokeId});
}

void DrawPad::draw(const Brush& brush) {
    constexpr float dabSpacing = 4;
    const auto placeOf = [this](const GesturePoint& point) { return toLocal({point.position.x, -point.position.y}); };
    // The wide pink pass is finished before the narrow light one begins, so the bright core is
    // never covered where lines cross.
    for (const auto& [width, color] : {std::pair{30.f, palette::pink}, {15.f, rgb(0xfff3b0)}})
        for (std::size_t i = 0; i < points.size(); ++i) {
            const bool joined = i > 0 && points[i].stroke == points[i - 1].stroke;
            // The bool serves as an offset: a stroke's first point is paired with itself and gets
            // a single dab.
            const Vec2 from = placeOf(points[i - joined]), to = placeOf(points[i]);
            // A gap of 10 gives 3 dabs, at one third, two thirds and the end.
            const int dabs = 1 + int(glm::distance(from, to) / dabSpacing);
            for (int dab = 1; dab <= dabs; ++dab)
                brush.painter.picture(dot_.get(), brush.toClip,
                                      Rect::around(glm::mix(from, to, float(dab) / float(dabs)), Vec2(width)),
                                      brush.paint(color));
        }
}

}  // namespace rz::runner
