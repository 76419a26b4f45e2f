#pragma once

#include "engine/scene/Component.h"
#include "racing/track/WaypointCircuit.h"

namespace rz::racing {

/// What cars can touch of a track: its road, rails and zones. It stands at the scene's origin.
class Track : public Component {
public:
    explicit Track(std::shared_ptr<const TrackData> data);

    const TrackData& data() const { return *data_; }
    const WaypointCircuit& circuit() const { return circuit_; }

private:
    std::shared_ptr<const TrackData> data_;
    WaypointCircuit circuit_;
};

}  // namespace rz::racing
