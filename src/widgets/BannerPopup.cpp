#include "widgets/BannerPopup.h"

#include "widgets/Basics.h"

namespace rz {
namespace {

constexpr Vec2 largestPicture{960, 540}, frame{22, 24};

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
