/*
 * Turns distances along a closed route into poses and points back into distances, using running
 * sums of the straight legs between waypoints.
 */
#include "racing/track/WaypointCircuit.h"

#include <limits>

namespace rz::racing {

WaypointCircuit::WaypointCircuit(std::vector<TrackPose> waypoints) : waypoints_(std::move(waypoints)) {
    // The last leg leads back to the first waypoint, so there is one more sum than waypoints: a
    // square with sides of 10 gives 0, 10, 20, 30, 40.
    for (std::size_t i = 0; i < waypoints_.size(); ++i)
        distances_.push_back(distances_.back() + glm::distance(waypoints_[i].position, after(i).position));
}

TrackPose WaypointCircuit::GetRoutePoint(float distance) const {
    distance = glm::mod(distance, Length());
    // The first and last sums are not searched, so `next` and the leg before it always exist. On
    // that square, 25 finds 30, so i is 2 and share 0.5.
    const auto next = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
    const std::size_t i = next - distances_.begin() - 1;
    const float share = (distance - distances_[i]) / (*next - distances_[i]);
    return {glm::mix(waypoints_[i].position, after(i).position, share),
            glm::slerp(waypoints_[i].rotation, after(i).rotation, share)};
}

float WaypointCircuit::distanceOf(Vec3 point) const {
    float least = std::numeric_limits<float>::max(), found = 0;
    for (std::size_t i = 0; i < waypoints_.size(); ++i) {
        const Vec3 from = waypoints_[i].position, along = after(i).position - from;
        // Clamped so that the nearest place stays on this leg and not on the line beyond its ends.
        const float share = clamp01(glm::dot(point - from, along) / glm::dot(along, along));
        if (const float away = glm::distance(point, from + along * share); away < least) {
            least = away;
            found = std::lerp(distances_[i], distances_[i + 1], share);
        }
    }
    return found;
}

}  // namespace rz::racing
