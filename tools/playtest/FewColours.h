#pragma once

#include "engine/render/Image.h"

namespace rz::playtest {

/// A PNG of at most `colours` colours (2 to 256) and no alpha. The colours are found by halving the picture's own
/// where they spread the most, so a picture of the game comes out several times smaller and looks the same.
Bytes encodeFewColours(const Image& image, int colours);

}  // namespace rz::playtest
