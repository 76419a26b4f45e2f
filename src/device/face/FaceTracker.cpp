#include "device/face/FaceTracker.h"

#include "device/face/FaceFinder.h"
#include "engine/routine/Background.h"
#include "engine/storage/Settings.h"

namespace rz {
namespace {

/// A face is kept through a blink of the detector, so that what it wears does not flicker.
constexpr float graceSeconds = 0.25f;
/// How fast a point closes its gap, a second: at rest, and more for each head unit that it lags.
constexpr float restingRate = 8, ratePerHeadUnit = 2.5f;

std::shared_ptr<FaceFinder> loadFinder(const Path& model) {
    auto finder = FaceFinder::load(model);
    if (finder) {
        log::info("Tracker initialization succeeded");
    } else {
        log::warning("Failed to initialize tracker.");
        log::warning("Install libdlib-data, or set camera.face_model: {} is not a face model.", model.string());
    }
    return finder;
}

}  // namespace

void FaceTracker::follow(const SharedFrame& frame, float seconds) {
    takeResult();
    if (!frame) {
        found_.reset();
        searched_ = nullptr;
    } else if (frame != searched_ && !search_ && finderReady()) {
        search(frame);
    }
    glide(seconds);
}

bool FaceTracker::finderReady() {
    if (!finder_)
        finder_ = background().run([model = settings().text("camera.face_model")] { return loadFinder(model); });
    return finder_->ready() && finder_->get();
}

void FaceTracker::takeResult() {
    if (search_ && search_->ready()) found_ = std::exchange(search_, {})->get();
}

void FaceTracker::search(const SharedFrame& frame) {
    searched_ = frame;
    search_ = background().run([finder = finder_->get(), frame, roll = found_ ? found_->roll() : 0] {
        return finder->find(frame->image, roll);
    });
}

void FaceTracker::glide(float seconds) {
    missedSeconds_ = found_ ? 0 : missedSeconds_ + seconds;
    if (!shown_ || missedSeconds_ > graceSeconds) shown_ = found_;
    if (!found_) return;
    for (int k = 0; k < Face::pointCount; ++k) {
        const Vec2 gap = found_->points[k] - shown_->points[k];
        const float rate = restingRate + ratePerHeadUnit * glm::length(gap) / found_->pixelsPerHeadUnit();
        shown_->points[k] += gap * (1 - std::exp(-rate * seconds));
    }
}

}  // namespace rz
