#pragma once

#include <memory>
#include <optional>

#include "device/camera/CameraFrame.h"
#include "device/face/Face.h"
#include "engine/routine/Future.h"

namespace rz {

class FaceFinder;

/// Follows a face through the camera's frames without holding up the game. Its model is loaded with the first frame
/// and freed with the tracker.
class FaceTracker {
public:
    /// Once a game frame, with what the camera sees now, if anything.
    void follow(const SharedFrame& frame, float seconds);
    /// Smoothed: still while the child is, and close behind a quick move.
    const std::optional<Face>& face() const { return shown_; }

private:
    bool finderReady();
    void takeResult();
    void search(const SharedFrame& frame);
    void glide(float seconds);

    std::optional<Future<std::shared_ptr<FaceFinder>>> finder_;
    std::optional<Future<std::optional<Face>>> search_;
    SharedFrame searched_;
    std::optional<Face> found_, shown_;
    float missedSeconds_ = 0;
};

}  // namespace rz
