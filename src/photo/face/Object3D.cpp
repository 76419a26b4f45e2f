#include "photo/face/Object3D.h"

#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::photo {

Object3D::Object3D() {
    constexpr float skullDepth = 60;
    anchor3d = addAnchor("anchor3d", skullDepth);
    frame = addGroup("frame");
    sway(addPicture(*frame, centered({0, 20}, {440, 520}), "photo/face-guide"), {.pulse = 0.02f});
    addLabel(*frame, band(Anchor::Bottom, 70, 60, 50), "Hadapkan wajahmu ke kamera", outlinedText(36));
}

void Object3D::update() {
    FaceView::update();
    frame->show(!tracking());
}

}  // namespace rz::photo
