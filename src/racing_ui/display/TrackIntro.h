#pragma once

#include "racing/garage/Catalog.h"
#include "widgets/Popup.h"

namespace rz::racing {

struct RaceSetup;

/// The two cards before a race: the track with its start button, then how to drive with the agreement button.
class TrackIntro : public Widget {
public:
    TrackIntro(const RaceSetup& setup, const std::function<void()>& leave);

    void open();

private:
    void addTrackCard(const RaceSetup& setup);
    void addAgreementCard(int humans);
    void turnTo(Popup& card, Button& wayOn);

    Ref<Popup> currentTrackUI, agreement_;
    Ref<Button> start_, agree_;
};

}  // namespace rz::racing
