#include "widgets/BannerPopup.h"

#include "widgets/Basics.h"

namespace rz {
namespace {

// Small enough that the cross on the corner stays below the buttons along the top of a 720-unit screen.
constexpr Vec2 largestPicture{740, 416}, frame{22, 24};

}  // namespace

BannerPopup::BannerPopup() : Popup("", largestPicture), picture_(addPicture(panel(), fill(frame, {0, 3}), {})) {
    addCloseButton();
}

void BannerPopup::setPicture(PictureRef picture, float scale) {
    const Vec2 room = largestPicture / picture->size();
    panel().layout.size = picture->size() * std::min({scale, room.x, room.y}) + 2.f * frame;
    picture_->picture = std::move(picture);
}

}  // namespace rz
