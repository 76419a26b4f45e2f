#pragma once

#include "engine/render/Font.h"
#include "engine/ui/Label.h"

namespace rz {

/// Where a label's lines are drawn, in screen pixels: as wide as the label, and as high as its lines in its middle.
inline Rect linesOf(const Label& label) {
    const Label::Fitted& fitted = label.fitted();
    const float units = (float(fitted.lines.size() - 1) * Font::lineHeight + 1) * fitted.size;
    const Rect band = label.screenRect();
    return Rect::around(band.center(), {band.size().x, units * band.size().y / label.size().y});
}

}  // namespace rz
