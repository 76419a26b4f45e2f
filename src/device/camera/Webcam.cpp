/*
 * Films on a background thread and leaves the newest picture in a slot guarded by a lock, from
 * which the owner takes it. The thread goes through the candidate devices in order, stays with one
 * while it works, and reports failure after the last has stopped working.
 */
#include "device/camera/Webcam.h"

#include <utility>

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <poll.h>

#include "engine/core/Log.h"

namespace rz {
namespace {

constexpr IVec2 wantedSize{640, 480};
constexpr int devicesToTry = 10;
constexpr int patienceMilliseconds = 50;

/// An open device. libv4l converts whatever it delivers to RGB.
class Capture {
public:
    // Opened without blocking, so a read returns at once and the film loop can notice a stop
    // request.
    explicit Capture(const std::string& path) : file_(v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) {
        if (file_ < 0) return;
        v4l2_format format{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
        format.fmt.pix = {.width = wantedSize.x, .height = wantedSize.y, .pixelformat = V4L2_PIX_FMT_RGB24};
        // The driver may answer with another size or format. The size is accepted as given, but
        // anything other than RGB leaves the buffer empty, which is how works() reports failure.
        if (v4l2_ioctl(file_, VIDIOC_S_FMT, &format) < 0 || format.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24) return;
        size_ = {format.fmt.pix.width, format.fmt.pix.height};
        // Rows may be padded, so the driver's length is used if it exceeds three bytes per pixel,
        // which is 1920 for a width of 640.
        stride_ = std::max<std::size_t>(format.fmt.pix.bytesperline, size_.x * 3);
        rgb_.resize(stride_ * size_.y);
    }
    Capture(const Capture&) = delete;
    ~Capture() {
        if (file_ >= 0) v4l2_close(file_);
    }

    bool works() const { return !rgb_.empty(); }

    /// Empty when no picture came in time.
    std::optional<Image> read() {
        const auto count = v4l2_read(file_, rgb_.data(), rgb_.size());
        if (count == std::ssize(rgb_)) return toImage();
        // "Nothing yet" and an interrupted call are normal. Another error empties the buffer,
        // which ends the loop over this device.
        if (count < 0 && errno != EAGAIN && errno != EINTR) rgb_.clear();
        pollfd waiting{.fd = file_, .events = POLLIN};
        // Waits up to 50 milliseconds for data, which keeps the loop from spinning and still lets
        // it check for a stop often.
        poll(&waiting, 1, patienceMilliseconds);
        return std::nullopt;
    }

private:
    Image toImage() const {
        Image image(size_);
        for (int y = 0; y < size_.y; ++y) {
            const std::uint8_t* from = &rgb_[y * stride_];
            for (int x = 0; x < size_.x; ++x, from += 3) image.at(x, y) = {from[0], from[1], from[2], 255};
        }
        return image;
    }

    int file_;
    IVec2 size_;
    std::size_t stride_ = 0;
    std::vector<std::uint8_t> rgb_;
};

std::vector<std::string> pathsFor(const std::string& device) {
    if (device != "auto") return {device};
    std::vector<std::string> paths;
    for (int number = 0; number < devicesToTry; ++number) paths.push_back(fmt::format("/dev/video{}", number));
    return paths;
}

}  // namespace

// The thread is the last member, so the lock, slot and flag exist before it runs and outlive it:
// its destructor requests a stop and joins.
Webcam::Webcam(std::string device)
    : thread_([this, device = std::move(device)](const std::stop_token& stop) { film(stop, device); }) {}

std::optional<Image> Webcam::take() {
    const std::scoped_lock lock(lock_);
    return std::exchange(newest_, std::nullopt);
}

void Webcam::film(const std::stop_token& stop, const std::string& device) {
    for (const std::string& path : pathsFor(device))
        for (Capture capture(path); capture.works();) {
            if (stop.stop_requested()) return;
            if (auto image = capture.read()) {
                const std::scoped_lock lock(lock_);
                // Replaces a picture nobody took, so a slow reader skips pictures instead of
                // falling behind.
                newest_ = std::move(image);
            }
        }
    log::info("No camera delivers pictures (camera.device = {}).", device);
    // Reached when every path is used up; a requested stop returns earlier and does not count as
    // failure.
    failed_ = true;
}

}  // namespace rz
