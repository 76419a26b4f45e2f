#include "photo/face/Object3D.h"

#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::photo {

Object3D::Object3D() {
    constexpr float skullDepth = 60;
    anchor3d = addAnchor("anchor3d", skullDepth);
    frame = addGroup("frame");
    sway(addPicture(*frame, centered({0, 20}, {440, 520}), "photo/face-guide"), {.pulse = 0.02f});
    // On a dark pill under the outline: the camera's picture behind it may be anything.
    PlateStyle pill = pillPlate();
    pill.color = theme().ink;
    Plate& advice = addPlate(*frame, centered({0, -290}, {460, 72}), pill);
    addLabel(advice, fill({30, 6}), "Hadapkan wajahmu ke kamera", TextStyle{32}.onOneLine());
}

void Object3D::update() {
    FaceView::update();
    frame->show(!tracking());
}

}  // namespace rz::photo
