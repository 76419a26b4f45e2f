#pragma once

#include "device/tracking/CardFinder.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace rz::scan {

/// A printed card's place on the stage before the camera. Its node follows the card, in the axes of `CardPose`.
class ImageTarget : public Component {
public:
    /// `ring` is the picture of the floor that the card's figure stands on.
    ImageTarget(std::string targetName, PictureRef ring);

    /// What the tracker knows the card by, and the name of its small picture.
    const std::string targetName;

    /// Shown only while the card is in view. Its z points up from the floor.
    Node& stand() const { return stand_; }
    /// The turn that puts something with y up on its feet there, facing the card's reader.
    static Quat upright() { return turnAbout(axis::right, 90); }

    void markFound(const CardPose& pose) { seen_ = pose; }
    void markNotFound() { seen_.reset(); }

private:
    void lateUpdate() override;
    void leanBack();

    Node& stand_;
    std::optional<CardPose> seen_;
};

}  // namespace rz::scan
