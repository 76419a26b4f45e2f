#pragma once

#include "engine/render/Picture.h"
#include "photo/face/FaceView.h"

namespace rz::photo {

/// A picture stretched over the tracked points like face paint. It is drawn 400 x 400 in head units, with the point
/// between the eyes in its middle. Add it to the view's `worn`, filling it.
class FaceMesh : public Widget {
public:
    FaceMesh(const FaceView& view, PictureRef picture) : picture(std::move(picture)), view_(view) {}

    PictureRef picture;

private:
    void draw(const Brush& brush) override;

    const FaceView& view_;
};

}  // namespace rz::photo
