/*
 * Fetches the event banner and shows it on a popup whose button opens the link that came with it.
 */
#include "castle/online/LumoraShareable.h"

#include "engine/platform/Application.h"
#include "photo/EventBanner.h"

namespace rz::castle {
namespace {

constexpr float bannerScale = 0.55f;

}  // namespace

LumoraShareable::LumoraShareable() : popUpShareAble(add<BannerPopup>("EventBanner", fill())) {
    addButton(popUpShareAble->panel(), at(Anchor::Bottom, {0, -52}, {300, 84}), {"Ikut Yuk!", "prop/camera-with-flash"},
              [this] { HyperlinkBanner(); });
}

void LumoraShareable::HyperlinkBanner() const { application().openLink(dummyhyperlink); }

Routine LumoraShareable::fetchBanner() {
    const auto banner = co_await photo::fetchEventBanner();
    if (banner) dummyhyperlink = banner->link;
    // The link was stored first, so it is kept even for a banner without a picture; the popup is
    // then not shown and the signal goes out instead.
    if (!banner || !banner->picture) co_return nothingToShow();
    popUpShareAble->setPicture(banner->picture, bannerScale);
    node().bringToFront();
    popUpShareAble->show();
}

}  // namespace rz::castle
