#pragma once

#include "shell/start/ReferralPopups.h"
#include "shell/start/WorldButton.h"

namespace rz {

/// Where a family that is in chooses between the two worlds.
class WorldChoice : public Widget {
public:
    WorldChoice();

    Ref<Button> back;
    /// Offers the cloud game service to a family that plays without it.
    Ref<Button> googleBtn;
    Ref<WorldButton> racing, castle;
    Ref<ReferralPopups> referrals;

    void greet(const std::string& name);
    /// An empty text hides it.
    void showReferralCode(const std::string& text);
    void showBanner(PictureRef picture);

private:
    void onEnable() override { takeFocus(); }
    /// Keys and pads start on the world played last, else on the first card.
    void takeFocus();

    Ref<Label> parentTittle_;
    Ref<Button> referralCode_, bannerGO_;
};

}  // namespace rz
