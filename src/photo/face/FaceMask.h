#pragma once

#include "engine/ui/PictureBox.h"
#include "photo/face/FaceMesh.h"

namespace rz::photo {

/// Whatever is worn on the head is drawn at this size in head units, with the point between the eyes in its middle.
inline const Layout headwearPlace = centered({}, {640, 760});

/// The selfies' view: paint on the face, and something on the head.
class FaceMask : public FaceView {
public:
    FaceMask();

    Ref<FaceMesh> faceMask;
    Ref<PictureBox> headwear;
    /// Shows the tracked points, for fitting a new mask.
    bool drawMarkers = false;

private:
    void update() override;

    std::vector<Ref<Widget>> marks_;
};

}  // namespace rz::photo
