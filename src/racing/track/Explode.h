#pragma once

#include "engine/physics/RigidBody.h"
#include "records/racing/TrackData.h"

namespace rz::racing {

/// An obstacle that bursts when a car hits it, and is whole again a while later.
class Explode : public Component {
public:
    /// `parts` are the pieces that fly.
    explicit Explode(const std::vector<Node*>& parts);

    void Exploding();

private:
    struct Part {
        Ref<RigidBody> body;
        TrackPose place;
    };

    void Reunite();

    std::vector<Part> parts_;
};

}  // namespace rz::racing
