/*
 * Layers the camera's picture, a 3D stage, the aiming brackets and the world's frame into one
 * window. Each late update fits the preview to the picture's shape, then matches the stage's lens
 * to it, and last moves the brackets according to Scan.
 */
#include "scan/Viewfinder.h"

#include "device/camera/CameraDevice.h"
#include "engine/core/Time.h"
#include "widgets/Basics.h"
#include "widgets/Button.h"

namespace rz::scan {
namespace {

constexpr Vec2 bracketsSize{340, 440};
constexpr float springSeconds = 0.3f, sweepSeconds = 2.6f;

/// A picture with nothing in its middle, which a software renderer would otherwise blend pixel by pixel.
class Border : public Widget {
public:
    explicit Border(PictureRef picture) : picture_(std::move(picture)) {}

private:
    void draw(const Brush& brush) override {
        // The hole is 768 - 64 = 704 wide and 576 - 88 = 488 high. Only the four strips around it
        // are drawn, so a frame picture must have nothing to show inside that area.
        const Rect outer = rect(), hole = Rect::around({}, Viewfinder::windowSize - Vec2{64, 88});
        for (const Rect& strip :
             {Rect{outer.min, {outer.max.x, hole.min.y}}, Rect{{outer.min.x, hole.max.y}, outer.max},
              Rect{{outer.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
              Rect{{hole.max.x, hole.min.y}, {outer.max.x, hole.max.y}}}) {
            // Positions run from minus half the size to plus half, so dividing by the size and
            // adding 0.5 gives 0 to 1. The vertical pair is then flipped for the picture's
            // coordinates.
            const Vec2 from = strip.min / size() + 0.5f, to = strip.max / size() + 0.5f;
            brush.painter.quad(picture_.get(), brush.toClip, strip, brush.paint(white),
                               {{from.x, 1 - to.y}, {to.x, 1 - from.y}});
        }
    }

    PictureRef picture_;
};

}  // namespace

Viewfinder::Viewfinder(const std::string& world) {
    preview_ = add<CameraPreview>(
        "Preview", fill(),
        fmt::format("Seret gambar kartu dari folder build/cards/{} ke jendela ini, atau pasang kamera lalu buka lagi.",
                    world));
    view_ = add<CameraView>("Stage", fill());

    brackets_ = addPicture(*this, centered({}, bracketsSize), "scan/brackets");
    // A child of the brackets, so the beam goes when they are hidden.
    beam_ = addPicture(*brackets_, centered({}, {bracketsSize.x - 30, 44}), "scan/beam", theme().frame);

    const PictureRef frame = world + "/scan/frame";
    add<Border>("Frame", centered({}, frame->size()), frame);
    putAway_ = addIconButton(*this, "LepasGambar", at(Anchor::TopRight, {-24, -24}, {72, 78}), "ui/icon/close",
                             theme().secondary, [] { cameraDevice().removePicture(); });
}

void Viewfinder::lateUpdate() {
    const SharedFrame& frame = preview_->frame();
    putAway_->show(frame && !frame->filmed);
    // A card's own picture gets room around it, for the figure that rises from it.
    const bool upright = frame && frame->image.size.y > frame->image.size.x;
    // The margin is (576 - 440) / 2 + 10 = 78 above and below, which leaves the card 420 high,
    // just inside the brackets. This comes before matchLens(), which depends on the preview's
    // scale.
    preview_->layout = upright ? fill({0, (windowSize.y - bracketsSize.y) / 2 + 10}) : fill();
    if (frame) matchLens();
    animateBrackets();
}

void Viewfinder::matchLens() const {
    // Needs a frame, which lateUpdate() checks. The focal length goes from pixels to the window's
    // units: at a height of 576 and a focal length of 576 units, the angle is 2 * atan(0.5), about
    // 53 degrees.
    const float focalLength = preview_->frame()->focalLength * preview_->unitsPerPixel();
    view_->camera().fieldOfView = 2 * glm::degrees(std::atan(size().y / 2 / focalLength));
}

void Viewfinder::animateBrackets() {
    // Runs from 0 to 1 in 0.3 seconds and back at the same pace, so a card lost midway turns the
    // brackets round from where they are.
    away_ = moveToward(away_, Scan ? 1 : 0, deltaTime() / springSeconds);
    brackets_->show(away_ < 1 && !cameraDevice().blind());
    brackets_->opacity = 1 - away_;
    brackets_->swell = 1 + 0.25f * away_;

    sweep_ += deltaTime() / sweepSeconds;
    // One sweep down and up takes 2.6 seconds and reaches 440 * 0.42, about 185, either side of
    // the middle, short of the brackets' edge at 220.
    beam_->node().localPosition.y = std::sin(2 * pi * sweep_) * bracketsSize.y * 0.42f;
}

}  // namespace rz::scan
