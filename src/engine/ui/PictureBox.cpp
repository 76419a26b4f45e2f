/*
 * Fits the picture to the rectangle by cropping, stretching or scaling, then draws it whole or as
 * a fan of triangles. Cover returns early, so `sweep` has no effect on it.
 */
#include "engine/ui/PictureBox.h"

namespace rz {

void PictureBox::draw(const Brush& brush) {
    if (!picture || rect().empty()) return;
    Paint paint = brush.paint(tint);
    paint.additive = additive;
    const Vec2 ratio = size() / picture->size();

    if (fit == Fit::Cover) {
        // A square picture in a 200 by 100 rectangle has ratios 2:1, so its full width and the
        // middle half of its height show.
        const Vec2 part = ratio / std::max(ratio.x, ratio.y);
        return brush.painter.quad(picture.get(), brush.toClip, rect(), paint, Rect::around(Vec2(0.5f), part));
    }
    const bool stretched = fit == Fit::Stretch || picture->slice() > 0;
    const Vec2 shown = stretched ? size() : picture->size() * std::min(ratio.x, ratio.y);
    if (sweep < 1) return drawSwept(brush, shown, paint);
    brush.painter.picture(picture.get(), brush.toClip, Rect::around({}, shown), paint);
}

void PictureBox::drawSwept(const Brush& brush, Vec2 shown, const Paint& paint) const {
    std::vector<Painter::Corner> fan{{{}, Vec2(0.5f)}};
    const auto addRim = [&](float turn) {
        Vec2 point{std::sin(turn * 2 * pi), std::cos(turn * 2 * pi)};
        // Pushes the point from the circle out to the edge of a unit square.
        point /= 2 * std::max(std::abs(point.x), std::abs(point.y));
        fan.push_back({{point * shown, 0}, {0.5f + point.x, 0.5f - point.y}});
    };
    // Eighths of a turn hit the corners exactly. A sweep of 0.3 gives 0, 0.125, 0.25 and last 0.3.
    for (float turn = 0; turn < sweep; turn += 0.125f) addRim(turn);
    addRim(std::max(sweep, 0.f));
    brush.painter.polygon(picture.get(), brush.toClip, fan, paint);
}

}  // namespace rz
