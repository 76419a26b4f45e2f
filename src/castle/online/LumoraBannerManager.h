#pragma once

#include "widgets/Popup.h"

namespace rz::castle {

/// The request to rate the game, which a minigame may make at its end:
/// `canvas.add<LumoraBannerManager>("Rating", fill())`, and later `openBanner()`.
class LumoraBannerManager : public Widget {
public:
    static constexpr std::string_view prefBanner = "LumoraOpenBanner";

    LumoraBannerManager();

    /// Asks three times in ten, until the family has been to the store page.
    void openBanner();
    void openPlayStore();
    void closeBanner() { BannerLumora->hide(); }

    const Ref<Notice> BannerLumora;
};

}  // namespace rz::castle
