#pragma once

#include "device/camera/CameraFrame.h"
#include "device/tracking/FeatureIndex.h"

namespace rz {

/// Where a card lies before the camera, which looks along +z. The unit is the card's width. The card's own x points
/// to its right edge, y to its bottom edge and z out of its face.
struct CardPose {
    Vec3 position;
    Quat rotation;

    /// As a looking glass shows it.
    CardPose mirrored() const {
        return {position * Vec3(-1, 1, 1), Quat(rotation.w, rotation.x, -rotation.y, -rotation.z)};
    }
};

struct FoundCard {
    int target;
    CardPose pose;
};

/// Finds printed cards in camera frames; docs/cards.md tells how. It never changes, so any thread may use it.
class CardFinder {
public:
    explicit CardFinder(std::vector<CardTarget> targets) : targets_(std::move(targets)), index_(targets_) {}

    /// At most `most` cards. The card `followed` is looked for first, so that a second one does not take its place.
    std::vector<FoundCard> find(const CameraFrame& frame, int most = 1, std::optional<int> followed = {}) const;

private:
    std::vector<CardTarget> targets_;
    FeatureIndex index_;
};

}  // namespace rz
