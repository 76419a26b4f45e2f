#pragma once

#include "racing_ui/carousel/Menu.h"
#include "racing_ui/hub/Page.h"
#include "widgets/Bar.h"

namespace rz::racing {

/// The eleven badges on a carousel, with the progress and the reward of the centred one.
class BadgePage : public Page {
public:
    explicit BadgePage(Hub& hub);

private:
    void opened() override;
    void PreviewBadge(int number);
    void showClaimButton();
    Routine BadgeClaim();

    Ref<Carousel::Menu> carousel_;
    Ref<Widget> previewBadge, rays_;
    Ref<Label> tittleBadge, descBadge, progressTxt, rewardBadge, failure_;
    Ref<Bar> progress_;
    Ref<Button> buttonClaim, moveRight_;
    int badgeSelected = 0;
    bool isProses = false;  ///< a claim is under way
};

}  // namespace rz::racing
