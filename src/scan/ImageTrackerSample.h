#pragma once

#include <map>

#include "device/tracking/ImageTracker.h"
#include "scan/ImageTarget.h"
#include "scan/Viewfinder.h"

namespace rz::scan {

/// What a world makes of the cards that the camera sees.
class ScanHost : public Component {
public:
    virtual void grant(ImageTarget& target) = 0;
    /// The card has left the camera's view.
    virtual void putAway() = 0;
};

/// Drives a scan scene: runs the camera and the tracker, moves the targets on the viewfinder's stage, and turns a
/// sighting into one grant. The next grant needs a moment without any card in view.
class ImageTrackerSample : public Component {
public:
    ImageTrackerSample(Viewfinder& viewfinder, ScanHost& host) : viewfinder_(viewfinder), host_(host) {}

    void SetNormalMode() { tracker_.option = TrackingOption::Normal; }
    void SetExtendedMode() { tracker_.option = TrackingOption::Extended; }
    void SetMultiMode() { tracker_.option = TrackingOption::Multi; }

private:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override { setWatching(false); }

    void setWatching(bool watching);
    /// Returns the last target in view, or null.
    ImageTarget* markTargets();

    Ref<Viewfinder> viewfinder_;
    Ref<ScanHost> host_;
    ImageTracker tracker_;
    std::map<std::string, Ref<ImageTarget>> imageTrackablesMap_;
    bool MarkerFound_ = false;
};

}  // namespace rz::scan
