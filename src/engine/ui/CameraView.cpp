/*
 * Draws a separate stage of nodes through its own camera into the widget's rectangle. The stage
 * belongs to the scene, so this widget has to hide and destroy it itself.
 */
#include "engine/ui/CameraView.h"

#include "engine/scene/World.h"

namespace rz {

// The stage stands outside the interface, whose layout and scaling would otherwise move it.
CameraView::CameraView() : stage_(world().scene().addChild(node().name + " stage")) {
    stage_->setActive(false);
    camera_ = stage_->make<Camera>("camera");
    camera_->subject = stage_;
    camera_->drawsItself = false;
}

void CameraView::aim(Vec3 eye, Vec3 target, float fieldOfView) const {
    camera_->fieldOfView = fieldOfView;
    camera_->node().localPosition = eye;
    camera_->node().localRotation = lookRotation(target - eye);
}

void CameraView::draw(const Brush& brush) {
    // Maps clip space to fractions of the screen: -1 becomes 0, 0 becomes 0.5 and 1 becomes 1.
    const auto onScreen = [&](Vec2 corner) { return Vec2(transformPoint(brush.toClip, {corner, 0})) / 2.f + 0.5f; };
    camera_->viewport = {onScreen(rect().min), onScreen(rect().max)};
    if (!camera_->viewport.empty()) camera_->draw(brush.painter);
}

void CameraView::onDisable() {
    // The scene may have taken the stage away already.
    if (stage_) stage_->setActive(false);
}

void CameraView::onDestroy() {
    if (stage_) stage_->destroy();
}

}  // namespace rz
