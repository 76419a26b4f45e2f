#pragma once

#include "bake/Job.h"
#include "engine/render/PictureData.h"

namespace rz::bake {

/// Draws an SVG document whose size is its viewBox. Beyond plain SVG:
///
/// - `<use href="prop/tulip" x y width height>` places a prop, `<use href="castle/parts/window" ...>` another SVG
///   of content/ (its own size by default, inheriting `color`), and `<use href="source#entry" ...>` the picture
///   `entry` that the source bakes into.
/// - `<text>` can use the family "Fredoka".
/// - On the root, `data-slice` is the border that survives stretching, and `data-density` the pixels a unit
///   (by default 2, and 1 for pictures as large as a backdrop).
PictureData drawSvg(Job& job, const std::string& svg);

}  // namespace rz::bake
