#pragma once

#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "widgets/Basics.h"
#include "widgets/Button.h"

// What the workshop's plain scenes are put together from.

namespace rz::workshop {

/// A screen with a title, music, and a way back to the start scene that no veil covers.
Canvas& addBench(Node& scene, std::string title, const Theme& theme = castleTheme);

/// The same with a backdrop and a large panel. Returns the panel.
Plate& addPanelBench(Node& scene, std::string title, PictureRef backdrop, const Theme& theme = castleTheme);

/// A flat camera that shows a hundred canvas units as one, with a backdrop behind everything.
Camera& addFlatStage(Node& scene, PictureRef backdrop);

/// The arrow keys, W A S D and the left stick as one, each axis from -1 to 1.
Vec2 directionAxes();

/// A row of that many buttons along the bottom.
Grid& addButtonRow(Widget& parent, int count, Vec2 cell = {260, 84});

/// A line that says how to try the scene, under its title.
void addHint(Widget& screen, std::string text);

/// A text in a well that follows the state of whatever is being tried.
void addReadout(Widget& parent, Layout place, std::function<std::string()> text, float textSize = 28);

}  // namespace rz::workshop
