#pragma once

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/PictureBox.h"
#include "widgets/Plate.h"
#include "widgets/Theme.h"

// The plain things that every screen is made of. src/app/SamplerScene.cpp shows every widget in use.
namespace rz {

/// Begins a scene's interface: a canvas, and the theme for everything made from here on.
Canvas& addScreen(Node& scene, const Theme& theme, Orientation orientation = Orientation::Landscape);

/// A backdrop is drawn 1600 x 960 (720 x 1600 upright), of which the middle 1280 x 720 is always in view.
PictureBox& addBackdrop(Widget& parent, PictureRef picture);

PictureBox& addPicture(Widget& parent, Layout place, PictureRef picture, Color tint = white);
Label& addLabel(Widget& parent, Layout place, std::string text, TextStyle style = inkText());
Plate& addPlate(Widget& parent, Layout place, PlateStyle style);
/// A grid sizes itself, so only the anchor and the offset of `place` count.
Grid& addGrid(Widget& parent, Layout place, int columns, Vec2 cell, Vec2 gap);

/// A title on a glossy ribbon. Returns the title.
Label& addRibbon(Widget& parent, Layout place, std::string title);
/// An icon and a value on a dark pill, as for a score. Returns the value.
Label& addPill(Widget& parent, Layout place, PictureRef icon, std::string text);

/// 1250 as "1.250".
std::string withThousands(long number);

}  // namespace rz
