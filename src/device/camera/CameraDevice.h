#pragma once

#include "device/camera/CameraFrame.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/storage/Files.h"

namespace rz {

class Webcam;

/// The camera that the trackers look through: a real one, or a picture that stands in for it. A picture dropped on
/// the window is seen until the camera stops. Construct it after the engine.
class CameraDevice : public Service<CameraDevice>, public Object {
public:
    static constexpr int maximumZoom = 10;

    /// Without `useHardware` only pictures are ever seen.
    explicit CameraDevice(bool useHardware);
    ~CameraDevice() override;

    void start();
    void stop();
    bool running() const { return running_; }

    /// What it sees now; null while it is stopped or has nothing to show.
    SharedFrame frame();
    /// It runs, and neither a device nor a picture is there or on its way.
    bool blind() const;

    /// Shows a PNG or JPEG file from now on, in every scene. Throws for a file that is neither.
    void showPicture(const Path& file);
    void removePicture();

    /// From 0 to `maximumZoom`; back at 0 when the camera stops.
    void setZoom(int zoom);

private:
    void acceptDrop(const Path& file);
    SharedFrame source();

    bool useHardware_, running_ = false;
    std::unique_ptr<Webcam> webcam_;
    SharedFrame filmed_, named_, dropped_;
    long droppedShowsAt_ = 0;
    int zoom_ = 0;
    SharedFrame zoomed_, zoomedFrom_;
};

inline CameraDevice& cameraDevice() { return CameraDevice::current(); }

}  // namespace rz
