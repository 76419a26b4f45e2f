/*
 * Wears a stretched face picture and a headwear picture, and lays a dot on each face point.
 */
#include "photo/face/FaceMask.h"

#include "widgets/Basics.h"

namespace rz::photo {

FaceMask::FaceMask() {
    constexpr float hairlineDepth = 40;
    faceMask = worn().add<FaceMesh>("faceMask", fill(), *this, PictureRef());
    headwear = addPicture(addAnchor("head", hairlineDepth), headwearPlace, {});
    for (int k = 0; k < Face::pointCount; ++k)
        marks_.emplace_back(addPicture(worn(), centered({}, {10, 10}), "fx/dot", palette::green));
}

void FaceMask::update() {
    // The base refreshes the points first, so that the dots take this frame's places.
    FaceView::update();
    for (int k = 0; k < Face::pointCount; ++k) {
        marks_[k]->layout.offset = point(k);
        marks_[k]->show(drawMarkers);
    }
}

}  // namespace rz::photo
