#pragma once

#include "engine/ui/Widget.h"

namespace rz {

/// Shows a picture. A sliced one is always stretched over the whole rectangle.
class PictureBox : public Widget {
public:
    enum class Fit {
        Inside,  ///< whole and in its own shape
        Cover,   ///< in its own shape, cropped to fill the rectangle
        Stretch,
    };

    explicit PictureBox(PictureRef picture, Color tint = white) : picture(std::move(picture)), tint(tint) {}

    PictureRef picture;  ///< none draws nothing
    Color tint;
    Fit fit = Fit::Inside;
    bool additive = false;
    /// Below 1, only that share is drawn, clockwise from the top: a progress ring or a cooldown.
    float sweep = 1;

private:
    void draw(const Brush& brush) override;
    void drawSwept(const Brush& brush, Vec2 shown, const Paint& paint) const;
};

/// A rectangle of one colour.
class ColorBox : public Widget {
public:
    explicit ColorBox(Color color) : color(color) {}

    Color color;

private:
    void draw(const Brush& brush) override { brush.painter.quad(nullptr, brush.toClip, rect(), brush.paint(color)); }
};

}  // namespace rz
