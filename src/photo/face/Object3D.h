#pragma once

#include "photo/face/FaceView.h"

namespace rz::photo {

/// The view of the wash and the helmets: things posed on the head.
class Object3D : public FaceView {
public:
    Object3D();

    /// In the middle of the head, for what goes around it.
    Ref<Widget> anchor3d;
};

}  // namespace rz::photo
