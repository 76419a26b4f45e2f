/*
 * Chooses what the trackers see: a dropped picture first, then a named one, then the webcam's
 * latest. Files are shrunk and laid on paper once, when they are read, and zoom is applied last,
 * to whichever source won. Frames are shared and unchanging, so a new pointer is how users notice
 * a new picture, and the code avoids making one needlessly.
 */
#include "device/camera/CameraDevice.h"

#include "device/camera/Webcam.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"

namespace rz {
namespace {

constexpr int longestPictureSide = 1280;
constexpr int paper = 245;
constexpr float magnificationPerZoom = 0.1f;
/// A dropped picture comes after a moment of nothing, as when a hand takes one card away and brings the next.
constexpr int swapFrames = 30;

/// The mean of a square of pixels that lie on white paper.
Image::Pixel blockOnPaper(const Image& image, IVec2 corner, int side) {
    Vec3 sum;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Image::Pixel p = image.at(corner.x + x, corner.y + y);
            // Transparency lets the paper through: alpha 0 counts as 245 in each channel, alpha
            // 255 as the pixel itself.
            sum += glm::mix(Vec3(paper), Vec3(p.r, p.g, p.b), float(p.a) / 255);
        }
    const Vec3 mean = glm::round(sum / float(side * side));
    return {std::uint8_t(mean.r), std::uint8_t(mean.g), std::uint8_t(mean.b), 255};
}

SharedFrame readPicture(const Path& file) {
    const auto image = Image::decode(readFile(file).value_or(""));
    if (!image) return nullptr;
    // Division rounded up: a longest side of 1280 gives step 1, 1281 gives 2, and 3000 gives 3 and
    // so a side of 1000.
    const int step = (std::max(image->size.x, image->size.y) - 1) / longestPictureSide + 1;
    Image small(image->size / step);
    // A very thin picture can shrink to nothing: 3000 by 2 at step 3 has a height of 0.
    if (small.pixels.empty()) return nullptr;
    for (int y = 0; y < small.size.y; ++y)
        for (int x = 0; x < small.size.x; ++x) small.at(x, y) = blockOnPaper(*image, IVec2{x, y} * step, step);
    return std::make_shared<CameraFrame>(CameraFrame::of(std::move(small), false));
}

SharedFrame middleOf(const CameraFrame& frame, float magnification) {
    // At zoom 5 the magnification is 1.5, so 640 by 480 is cut to 427 by 320 from corner (106,
    // 80).
    Image middle(glm::ceil(Vec2(frame.image.size) / magnification));
    const IVec2 corner = (frame.image.size - middle.size) / 2;
    for (int y = 0; y < middle.size.y; ++y)
        std::copy_n(&frame.image.at(corner.x, corner.y + y), middle.size.x, &middle.at(0, y));
    // Cropping does not scale the pixels, so the focal length in pixels stays the same.
    return std::make_shared<CameraFrame>(std::move(middle), frame.focalLength, frame.filmed);
}

}  // namespace

CameraDevice::CameraDevice(bool useHardware) : useHardware_(useHardware) {
    input().fileDropped.connect(*this, [this](const std::string& file) { acceptDrop(file); });
}

CameraDevice::~CameraDevice() = default;

void CameraDevice::start() {
    if (std::exchange(running_, true)) return;
    const std::string device = settings().text("camera.device");
    if (useHardware_ && device != "off") webcam_ = std::make_unique<Webcam>(device);
}

void CameraDevice::stop() {
    running_ = false;
    webcam_.reset();
    // The named picture is kept, so it shows again after the next start.
    filmed_ = dropped_ = nullptr;
    setZoom(0);
}

SharedFrame CameraDevice::frame() {
    const SharedFrame whole = running_ ? source() : nullptr;
    if (!whole || zoom_ == 0) return whole;
    // Crops once per source frame. Repeated calls return the same pointer, so an unchanged picture
    // does not look new.
    if (std::exchange(zoomedFrom_, whole) != whole) zoomed_ = middleOf(*whole, 1 + magnificationPerZoom * float(zoom_));
    return zoomed_;
}

SharedFrame CameraDevice::source() {
    if (dropped_) return gameTime().frame() >= droppedShowsAt_ ? dropped_ : nullptr;
    if (named_) return named_;
    if (!webcam_ || webcam_->failed()) return nullptr;
    // The webcam hands out each picture once; between pictures the last one is repeated.
    if (auto image = webcam_->take()) filmed_ = std::make_shared<CameraFrame>(CameraFrame::of(std::move(*image), true));
    return filmed_;
}

bool CameraDevice::blind() const { return running_ && !dropped_ && !named_ && (!webcam_ || webcam_->failed()); }

void CameraDevice::showPicture(const Path& file) {
    const SharedFrame picture = readPicture(file);
    if (!picture) fail("{} is not a PNG or JPEG picture that can be read.", file.string());
    named_ = picture;
    dropped_ = nullptr;
}

void CameraDevice::removePicture() { named_ = dropped_ = nullptr; }

void CameraDevice::acceptDrop(const Path& file) {
    const SharedFrame picture = readPicture(file);
    if (!picture) return log::info("The dropped file is not a PNG or JPEG picture.");
    // Asked before the new picture is stored, so it tells whether something is visible now. If so,
    // 30 empty frames come first; otherwise the picture shows at once.
    droppedShowsAt_ = gameTime().frame() + (frame() ? swapFrames : 0);
    dropped_ = picture;
}

void CameraDevice::setZoom(int zoom) {
    zoom = std::clamp(zoom, 0, maximumZoom);
    // Clearing the remembered source forces a new crop even if the same frame is still showing.
    if (std::exchange(zoom_, zoom) != zoom) zoomed_ = zoomedFrom_ = nullptr;
}

}  // namespace rz
