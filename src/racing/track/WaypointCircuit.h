#pragma once

#include <vector>

#include "records/racing/TrackData.h"

namespace rz::racing {

/// The closed route along the middle of the road. Distances count from the first waypoint and wrap around.
class WaypointCircuit {
public:
    explicit WaypointCircuit(std::vector<TrackPose> waypoints);

    float Length() const { return distances_.back(); }
    TrackPose GetRoutePoint(float distance) const;
    /// Of the place on the route that is nearest to a point.
    float distanceOf(Vec3 point) const;
    /// The shorter way round from one distance to another; negative when that is backward.
    float between(float from, float to) const { return std::remainder(to - from, Length()); }

private:
    const TrackPose& after(std::size_t index) const { return waypoints_[(index + 1) % waypoints_.size()]; }

    std::vector<TrackPose> waypoints_;
    std::vector<float> distances_{0};  ///< of each waypoint, and last of the first one again
};

}  // namespace rz::racing
