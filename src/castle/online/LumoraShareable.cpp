#include "castle/online/LumoraShareable.h"

#include "engine/platform/Application.h"
#include "records/replies/Replies.h"
#include "shell/backend/Commands.h"
#include "shell/backend/Fetch.h"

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
    const backend::Reply reply = co_await backend::eventBanner().send();
    if (reply.networkError()) co_return log::warning("ERROR LOGIN");
    const auto banner = reply.as<Banner>();
    if (!reply.says("true") || !banner) co_return log::warning("Gagal ambil banner");
    dummyhyperlink = banner->data.link_event;
    if (!banner->data.is_event) co_return;

    const PictureRef picture = co_await backend::fetchPicture(banner->data.path_event);
    if (!picture) co_return;
    popUpShareAble->setPicture(picture, bannerScale);
    node().bringToFront();
    popUpShareAble->show();
}

}  // namespace rz::castle
