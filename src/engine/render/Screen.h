#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/render/Picture.h"

namespace rz {

enum class Orientation { Landscape, Portrait };

/// The part of the window that the game fills. Screen points are pixels from its bottom left corner.
///
/// The interface is measured in canvas units from the middle of the screen. The canvas is never smaller than
/// 1280 x 720 (720 x 1280 upright); a wider or taller screen adds to it.
class Screen : public Service<Screen> {
public:
    explicit Screen(IVec2 windowPixels) : window(windowPixels) {}

    IVec2 window;
    /// Every scene starts in landscape. A portrait one stands upright in the middle of the window.
    Orientation orientation = Orientation::Landscape;
    /// Covers the window around a screen that does not fill it, as an upright one in a wide window. Without it the
    /// bars are plain.
    PictureRef surround;

    /// In window pixels.
    Rect area() const;
    Vec2 size() const { return area().size(); }

    Vec2 smallestCanvas() const { return orientation == Orientation::Portrait ? Vec2{720, 1280} : Vec2{1280, 720}; }
    float pixelsPerUnit() const;
    Vec2 canvasSize() const { return size() / pixelsPerUnit(); }
    Vec2 toCanvas(Vec2 screenPoint) const { return (screenPoint - size() / 2.f) / pixelsPerUnit(); }
};

inline Screen& screen() { return Screen::current(); }

}  // namespace rz
