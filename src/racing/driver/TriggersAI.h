#pragma once

#include "engine/physics/Collider.h"
#include "records/racing/TrackData.h"

namespace rz::racing {

/// Sends the AI drivers that pass through it to a lane.
class TriggersAI : public Collider {
public:
    explicit TriggersAI(const LaneTrigger& lane);
};

}  // namespace rz::racing
