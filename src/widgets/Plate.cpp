/*
 * Paints a rounded slab in layers from back to front: shadow, lip, border, face and gloss. They
 * share one sheared transform, and their rectangles nest: the lip takes the whole widget, the body
 * leaves out a strip at the bottom, and the face lies inside the border. The functions at the end
 * make the styles, and what they take from the theme is read when they are called.
 */
#include "widgets/Plate.h"

#include "widgets/Theme.h"

namespace rz {

void Plate::draw(const Brush& brush) {
    if (rect().empty()) return;
    Mat4 toClip = brush.toClip;
    // A shear: a point at height y moves sideways by slant * y, so the sides lean while the top
    // and bottom stay level.
    toClip[1] += toClip[0] * style.slant;
    const auto layer = [&](const PictureRef& picture, Rect area, float corner, Color color, bool hollow = false) {
        brush.painter.picture(picture.get(), toClip, area, brush.paint(color), std::max(corner, 1.f) / picture->slice(),
                              hollow);
    };
    const Rect body{rect().min + Vec2(0, style.lip), rect().max};
    const Rect face{body.min + style.borderWidth, body.max - style.borderWidth};
    // At most half the shorter side, so a corner of 100 on a body of 300 x 60 becomes 30 and gives
    // a pill.
    const float corner = std::min({style.corner, body.size().x / 2, body.size().y / 2});
    // The face hides the middle of the layers beneath, and a large panel is costly to paint four times.
    const bool covered = style.color.a >= 1 && corner >= style.lip + style.borderWidth;

    if (style.shadow) {
        constexpr float blur = 14, drop = 7;
        layer(shadow_, Rect::around({0, -drop}, size() + 2 * blur), corner + 2 * blur, theme().ink.withAlpha(0.4f),
              covered);
    }
    if (style.lip > 0)
        layer(round_, rect(), corner, shadeOf(style.borderWidth > 0 ? style.border : style.color), covered);
    if (style.borderWidth > 0) layer(round_, body, corner, style.border, covered);
    // Plain colour is far cheaper than a picture, which pays for a second draw once the middle is large.
    constexpr float largeMiddle = 120 * 120;
    const float faceCorner = std::max(corner - style.borderWidth, 1.f);
    // Inset by the corner on every side, so it holds no rounded part. A face of 200 x 200 with a
    // corner of 32 leaves 136 x 136, which is over the limit.
    const Rect middle{face.min + faceCorner, face.max - faceCorner};
    const bool plainMiddle = !middle.empty() && middle.size().x * middle.size().y > largeMiddle;
    layer(round_, face, faceCorner, style.color, plainMiddle);
    if (plainMiddle) brush.painter.quad(nullptr, toClip, middle, brush.paint(style.color));
    if (style.gloss) {
        const Vec2 inset{std::max(corner * 0.42f, 6.f), std::min(face.size().y * 0.08f, 7.f)};
        const Rect shine{{face.min.x + inset.x, face.max.y - inset.y - std::min(face.size().y * 0.38f, 44.f)},
                         face.max - inset};
        if (!shine.empty()) layer(gloss_, shine, corner * 0.7f, white);
    }
}

PlateStyle panelPlate() {
    return {.color = theme().paper, .corner = 40, .lip = 8, .border = theme().frame, .borderWidth = 8, .shadow = true};
}

PlateStyle cardPlate(Color color) {
    return {.color = color, .corner = 26, .lip = 6, .borderWidth = 5, .slant = theme().slant / 2};
}

PlateStyle wellPlate() { return {.color = theme().well, .corner = 20}; }

PlateStyle pillPlate() { return {.color = theme().ink.withAlpha(0.82f), .corner = 100}; }

PlateStyle buttonPlate(Color color) {
    return {.color = color, .corner = 28, .lip = 7, .gloss = true, .slant = theme().slant};
}

}  // namespace rz
