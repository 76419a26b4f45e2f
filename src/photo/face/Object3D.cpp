/*
 * Adds one head anchor, 60 head units behind the eyes.
 */
#include "photo/face/Object3D.h"

namespace rz::photo {

Object3D::Object3D() {
    constexpr float skullDepth = 60;
    anchor3d = addAnchor("anchor3d", skullDepth);
}

}  // namespace rz::photo
