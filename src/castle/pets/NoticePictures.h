#pragma once

#include "engine/ui/PictureBox.h"
#include "widgets/Popup.h"

namespace rz::castle {

/// Two pictures with a sign between them, where a notice would have its one: what is, and what it leads to. For a
/// child who cannot read the notice yet.
struct PicturePair {
    Ref<PictureBox> before, after;
};
PicturePair addPicturePair(Notice& notice, PictureRef between);

}  // namespace rz::castle
