/*
 * Turns camera frames into grants. Starting collects the live targets by name and loads those
 * names into the tracker; each update then marks the targets afresh from the current frame, and
 * tells the host only when the view changes between no card and some card.
 */
#include "scan/ImageTrackerSample.h"

#include "device/camera/CameraDevice.h"
#include "device/camera/Permissions.h"
#include "engine/platform/Application.h"

namespace rz::scan {

void ImageTrackerSample::awake() {
    const bool granted = requestPermissions({permission::storage, permission::camera});
    log::info("{}", granted ? "We have all the permissions!" : "Some permission(s) are not granted...");
}

void ImageTrackerSample::start() {
    std::vector<std::string> names;
    for (ImageTarget* target : viewfinder_->stage().findAllBelow<ImageTarget>()) {
        if (!target->live()) continue;
        imageTrackablesMap_[target->targetName] = target;
        names.push_back(target->targetName);
    }
    tracker_.load(std::move(names));
    setWatching(true);
    application().pauseChanged.connect(*this, [this](bool paused) { setWatching(!paused); });
}

void ImageTrackerSample::update() {
    ImageTarget* trackable = markTargets();
    // Stores the new state and compares it with the old one. A second card that joins the first,
    // or replaces it without an empty frame between, therefore brings no grant.
    if (std::exchange(MarkerFound_, trackable != nullptr) == (trackable != nullptr)) return;
    viewfinder_->Scan = MarkerFound_;
    if (trackable)
        host_->grant(*trackable);
    else
        host_->putAway();
}

ImageTarget* ImageTrackerSample::markTargets() {
    // Every mark is cleared first, so a card absent from this frame's results ends up not found.
    for (const auto& [name, target] : imageTrackablesMap_) target->markNotFound();
    ImageTarget* last = nullptr;
    for (const Trackable& trackable : tracker_.update(cameraDevice().frame())) {
        last = imageTrackablesMap_.at(trackable.name).get();
        last->markFound(viewfinder_->mirrored() ? trackable.pose.mirrored() : trackable.pose);
    }
    return last;
}

// The tracker feeds on the camera's frames, so it starts after the camera and stops before it.
void ImageTrackerSample::setWatching(bool watching) {
    if (watching) {
        cameraDevice().start();
        tracker_.start();
    } else {
        tracker_.stop();
        cameraDevice().stop();
    }
}

}  // namespace rz::scan
