#pragma once

#include "widgets/BannerPopup.h"

namespace rz::castle {

/// The photo campaign's banner: `canvas.add<LumoraShareable>("Event", fill())`, and later `openSharable()`.
class LumoraShareable : public Widget {
public:
    LumoraShareable();

    /// Asks the backend for the banner, and shows it if an event is on.
    void openSharable() { run(fetchBanner()); }
    void HyperlinkBanner() const;
    void closeBanner() { popUpShareAble->hide(); }

    const Ref<BannerPopup> popUpShareAble;
    std::string dummyhyperlink = " ";

private:
    Routine fetchBanner();
};

}  // namespace rz::castle
