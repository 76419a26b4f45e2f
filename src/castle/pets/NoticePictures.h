#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/PictureBox.h"
#include "widgets/Popup.h"

namespace rz::castle {

/// Two pictures with a sign between them, where a notice would have its one: what is, and what it leads to. For a
/// child who cannot read the notice yet.
struct PicturePair {
    Ref<PictureBox> before, after;
    /// Under them, the pet's name and its kind: a notice may call it by either.
    Ref<Label> caption;

    void namePet(int petID) const;
};
PicturePair addPicturePair(Notice& notice, PictureRef between);

}  // namespace rz::castle
