#include "photo/face/FaceView.h"

#include "device/camera/CameraDevice.h"
#include "device/camera/Permissions.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "photo/face/StandIn.h"
#include "shell/camera/CameraPreview.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::photo {

FaceView::FaceView() {
    clips = true;
    add<ColorBox>("glass", fill(), theme().ink);
    preview_ = add<CameraPreview>("Preview", fill(), "");
    standIn_ = add<StandIn>("StandIn", fill());
    worn_ = addGroup("Worn");
    advice = addGroup("Advice");
    standIn_->addNoteTo(*advice);
    addGuide();
    standIn_->hide();
    worn_->hide();
}

void FaceView::addGuide() {
    frame = advice->addGroup("frame");
    sway(addPicture(*frame, centered({0, 20}, {440, 520}), "photo/face-guide"), {.pulse = 0.02f});
    // On a dark pill under the outline: the camera's picture behind it may be anything.
    PlateStyle pill = pillPlate();
    pill.color = theme().ink;
    Plate& words = addPlate(*frame, centered({0, -290}, {460, 72}), pill);
    addLabel(words, fill({30, 6}), "Hadapkan wajahmu ke kamera", TextStyle{32}.onOneLine());
    frame->hide();
}

Widget& FaceView::addAnchor(std::string name, float depth) {
    Widget& group = worn_->addGroup(std::move(name), {});
    anchors_.push_back({group, depth});
    return group;
}

Widget& FaceView::addMouthAnchor(std::string name) {
    Widget& group = addAnchor(std::move(name), 0);
    anchors_.back().onMouth = true;
    return group;
}

void FaceView::start() {
    // The advice goes over the frame that the scene draws around the window, whose edges may hide what is at them.
    advice->layout = layout;
    advice->node().setParent(*node().parent(), Node::Keep::LocalPlace);
    if (requestPermissions({permission::camera})) cameraDevice().start();
    tracker_.emplace();
    // Nobody is filmed by a game that is out of sight.
    application().pauseChanged.connect(*this, [this](bool paused) {
        if (tracker_) paused ? cameraDevice().stop() : cameraDevice().start();
    });
}

void FaceView::ChangeScene() {
    if (tracker_) cameraDevice().stop();
    tracker_.reset();
}

void FaceView::update() {
    if (!tracker_) return;
    const bool blind = cameraDevice().blind();
    standIn_->show(blind);
    preview_->show(!blind);
    tracker_->follow(cameraDevice().frame(), gameTime().realDelta());
    face_ = blind ? standIn_->face() : tracker_->face();
    worn_->show(tracking());
    frame->show(!tracking());
    if (!face_) return;

    std::ranges::transform(face_->points, points_.begin(), [this](Vec2 pixel) { return placeOf(pixel); });
    for (const HeadAnchor& anchor : anchors_) pose(anchor, face_->pose());
}

Vec2 FaceView::placeOf(Vec2 pixel) const {
    return standIn_->shown() ? StandIn::placeOf(pixel) : preview_->placeOf(pixel);
}

void FaceView::pose(const HeadAnchor& anchor, const Mat4& headToPixels) const {
    const auto seen = [&](Vec2 onHead) { return placeOf(Vec2(transformPoint(headToPixels, {onHead, anchor.depth}))); };
    // Measured along the head's upright axis, which a mirrored picture does not turn over.
    const Vec2 origin = seen({}), up = seen({0, -1}) - origin;
    Node& node = anchor.group->node();
    node.localPosition = {anchor.onMouth ? mouth() : origin, 0};
    node.localRotation = turnAbout(axis::forward, glm::degrees(std::atan2(-up.x, up.y)));
    node.localScale = {Vec2(glm::distance(point(Face::leftTemple), point(Face::rightTemple)) / Face::width), 1};
}

}  // namespace rz::photo
