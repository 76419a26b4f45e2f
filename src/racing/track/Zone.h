#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "records/racing/TrackData.h"

namespace rz::racing {

class cupgManager;

/// A trigger that does something to the car that drives into it; `CarZones` says what.
class Zone : public Collider {
public:
    enum class Kind { RespawnZone, Obstacle, Booster, Slow, Loop, Point, EndLoop, PitStop };

    Zone(Kind kind, Vec3 size);

    const Kind kind;
    int percent = 0;                      ///< a booster's strength
    const cupgManager* source = nullptr;  ///< of the loop that begins here
};

/// A new child that stands at `pose` before its components wake.
Node& addChildAt(Node& parent, std::string name, const TrackPose& pose);

}  // namespace rz::racing
