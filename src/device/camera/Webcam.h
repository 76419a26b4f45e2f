#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/render/Image.h"

namespace rz {

/// Films with a video device for as long as it exists. Opening and reading happen on a thread of its own, since
/// either can take longer than a frame.
class Webcam {
public:
    /// `device` is a path such as /dev/video0, or "auto" for the first one that delivers pictures.
    explicit Webcam(std::string device);

    /// The newest picture, once.
    std::optional<Image> take();
    /// No device could be opened, or it was unplugged.
    bool failed() const { return failed_; }

private:
    void film(const std::stop_token& stop, const std::string& device);

    std::mutex lock_;
    std::optional<Image> newest_;
    std::atomic<bool> failed_ = false;
    std::jthread thread_;
};

}  // namespace rz
