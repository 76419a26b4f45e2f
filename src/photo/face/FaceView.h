#pragma once

#include <optional>

#include "device/face/FaceTracker.h"
#include "engine/ui/Widget.h"

namespace rz {
class CameraPreview;
}

namespace rz::photo {

class StandIn;

/// Where every face scene has its view: behind the window of a frame that is drawn 720 x 1600.
inline const Layout windowPlace = centered({0, 30}, {660, 880});

/// The camera's picture and the face in it; without a camera, a drawn child's. It films for as long as it exists.
class FaceView : public Widget {
public:
    FaceView();

    /// What lies on the face. It is hidden while there is none.
    Widget& worn() const { return *worn_; }
    /// A new group in `worn` that is posed on the head, `depth` behind the eyes. Its units are head units.
    Widget& addAnchor(std::string name, float depth);
    /// The same, but between the lips.
    Widget& addMouthAnchor(std::string name);
    /// Tells the player what to do: the note that the child is a drawn one, and the guide while no face is seen. Once
    /// the scene starts it lies over the scene, in front of the frame around the window, in the same place as the view.
    /// Hide it for a photo.
    Ref<Widget> advice;
    /// The guide: an outline of a face, and where to look.
    Ref<Widget> frame;

    bool tracking() const { return face_.has_value(); }
    bool mouthOpen() const { return face_ && face_->mouthOpen(); }
    /// Where a point of the face was last seen in this widget.
    Vec2 point(int number) const { return points_.at(number); }
    Vec2 mouth() const { return (point(Face::upperLip) + point(Face::lowerLip)) / 2.f; }

    /// Stops the tracker and the camera, before the scene is left.
    void ChangeScene();

protected:
    void update() override;

private:
    struct HeadAnchor {
        Ref<Widget> group;
        float depth;
        bool onMouth = false;
    };

    void start() override;
    void addGuide();
    void onDestroy() override { ChangeScene(); }
    Vec2 placeOf(Vec2 pixel) const;
    void pose(const HeadAnchor& anchor, const Mat4& headToPixels) const;

    Ref<CameraPreview> preview_;
    Ref<StandIn> standIn_;
    Ref<Widget> worn_;
    std::vector<HeadAnchor> anchors_;
    std::optional<FaceTracker> tracker_;
    std::optional<Face> face_;
    Face::Points points_;
};

}  // namespace rz::photo
