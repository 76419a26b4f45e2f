#pragma once

#include "widgets/Popup.h"

namespace rz {

/// A downloaded picture in a frame, with a cross to close it.
class BannerPopup : public Popup {
public:
    BannerPopup();

    /// The frame takes the picture's size, as far as the screen has room.
    void setPicture(PictureRef picture, float scale = 1);

private:
    Ref<PictureBox> picture_;
};

}  // namespace rz
