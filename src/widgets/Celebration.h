#pragma once

#include "engine/ui/ParticleView.h"
#include "engine/ui/PictureBox.h"

// What makes a reward feel like one.
namespace rz {

/// A burst of stars from the middle of a widget, with its sound.
void sparkle(Widget& on);
/// Makes a widget spring up from nothing.
void popIn(Widget& widget, float delay = 0);
/// Glints that come and go over an area for as long as it is shown.
ParticleView& addTwinkle(Widget& parent, Layout place);
/// Confetti that falls over the whole screen for as long as it is shown.
ParticleView& addConfetti(Widget& parent);
/// Slowly turning rays, to put behind a prize.
PictureBox& addRays(Widget& parent, Layout place);

}  // namespace rz
