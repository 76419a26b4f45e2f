#pragma once

#include "racing/garage/Era.h"
#include "racing_ui/hub/Page.h"
#include "widgets/Popup.h"

namespace rz::racing {

/// The five tracks of the chosen era, along a road.
class TrackPage : public Page {
public:
    explicit TrackPage(Hub& hub);

private:
    void opened() override;
    void addTrack(const Era& era, int index, bool open);
    static void StartGame(int levelnum);

    Ref<Widget> tracks_;
    Ref<Label> title_;
    /// Says what opens a locked track, as the era page does for a locked era.
    Ref<Notice> locked_;
};

}  // namespace rz::racing
