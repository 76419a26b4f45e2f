/*
 * Shows the camera's newest frame, cropped and mirrored if it was filmed. update() fetches the
 * frame and draw() makes its picture once; placeOf() uses the same scale and mirroring, so that
 * marks land on the right pixels.
 */
#include "shell/camera/CameraPreview.h"

#include "device/camera/CameraDevice.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz {

CameraPreview::CameraPreview(std::string advice) {
    adviceCard = addPlate(*this, centered({}, {500, 290}), cardPlate(theme().paper));
    sway(addPicture(*adviceCard, at(Anchor::Top, {-96, -22}, {84, 84}), "prop/framed-picture"),
         {.drift = 8, .rock = 6});
    addPicture(*adviceCard, at(Anchor::Top, {0, -42}, {44, 44}), "ui/icon/next", theme().frame);
    addPicture(*adviceCard, at(Anchor::Top, {96, -16}, {92, 92}), "prop/camera");
    addLabel(*adviceCard, band(Anchor::Top, -112, 44, 24), "Kamera tidak ditemukan", inkText(32));
    addLabel(*adviceCard, band(Anchor::Bottom, 24, 108, 28), std::move(advice), inkText(24));
    adviceCard->hide();
}

float CameraPreview::unitsPerPixel() const {
    if (!frame_) return 1;
    const Vec2 scale = size() / Vec2(frame_->image.size);
    // The larger ratio covers the rectangle, the smaller fits inside it. For a 640x480 frame in an
    // 800x480 widget that is 1.25 if filmed, otherwise 1.
    return frame_->filmed ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y);
}

Vec2 CameraPreview::placeOf(Vec2 pixel) const {
    if (!frame_) return {};
    return (pixel - Vec2(frame_->image.size) / 2.f) * Vec2(mirrored() ? -1 : 1, -1) * unitsPerPixel();
}

void CameraPreview::update() {
    adviceCard->show(cameraDevice().blind());
    const SharedFrame newest = cameraDevice().frame();
    if (std::exchange(frame_, newest) != newest) picture_ = {};
}

void CameraPreview::draw(const Brush& brush) {
    if (!frame_) return;
    if (!picture_) picture_ = PictureRef(frame_->image);
    // In that filmed example the whole is 800x600 and 480 of its height is shown, so the part runs
    // from 0.1 to 0.9 vertically.
    const Vec2 whole = Vec2(frame_->image.size) * unitsPerPixel(), shown = glm::min(whole, size());
    Rect part = Rect::around(Vec2(0.5f), shown / whole);
    if (mirrored()) std::swap(part.min.x, part.max.x);
    brush.painter.quad(picture_.get(), brush.toClip, Rect::around({}, shown), brush.paint(white), part);
}

}  // namespace rz
