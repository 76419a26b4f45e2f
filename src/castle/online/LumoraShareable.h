#pragma once

#include "engine/core/Signal.h"
#include "widgets/BannerPopup.h"

namespace rz::castle {

/// The photo campaign's banner: `canvas.add<LumoraShareable>("Event", fill())`, and later `openSharable()`.
class LumoraShareable : public Widget {
public:
    LumoraShareable();

    /// Asks the backend for the banner, and shows it if an event is on.
    void openSharable() {
        if (!opening_.running()) opening_ = run(fetchBanner());
    }
    void HyperlinkBanner() const;
    void closeBanner() { popUpShareAble->hide(); }

    const Ref<BannerPopup> popUpShareAble;
    std::string dummyhyperlink = " ";
    /// No event is on, or its banner could not be had.
    Signal<> nothingToShow;

private:
    Routine fetchBanner();

    RoutineHandle opening_;
};

}  // namespace rz::castle
