#pragma once

#include "bake/track/Layout.h"
#include "records/racing/TrackData.h"

namespace rz::bake {

inline constexpr float loopRadius = 2;
/// The level road before a loop's foot and after it.
inline constexpr float loopApproach = 3.5f;
inline constexpr float pitLaneWidth = 1.3f;
inline constexpr float rampLength = 2.2f, rampHeight = 0.42f;
/// The lap begins this far before the start line.
inline constexpr float startLineDistance = 0.6f;

/// A cross-section of the road.
struct Station {
    TrackPose pose;
    float left = 0, right = 0;  ///< where the edges lie across the road; `left` is negative
    float bend = 0;             ///< 1 / radius, positive in a right turn
    bool inLoop = false, bridge = false;

    Vec3 at(float across, float above = 0) const { return pose.toWorld({across, above, 0}); }
    Vec3 middle() const { return at((left + right) / 2); }
    float halfWidth() const { return (right - left) / 2; }
};

/// The stretch of road that a feature takes, in distance along the lap.
struct Feature {
    FeatureKind kind;
    float from = 0, to = 0;
    float side = 1;  ///< -1 left or +1 right, for what lies to one side

    float middle() const { return (from + to) / 2; }
};

/// A layout worked out into the road itself.
struct Course {
    /// Fails for corners that do not leave room for each other or for their features.
    explicit Course(const Layout& layout);

    /// Evenly spaced; the last one leads back to the first.
    std::vector<Station> stations;
    std::vector<Feature> features;
    float length = 0, width = 0;

    float spacing() const { return length / float(stations.size()); }
    /// Indices and distances wrap round the lap.
    const Station& station(int index) const;
    int indexAt(float distance) const { return int(std::lround(distance / spacing())); }
    TrackPose poseAt(float distance, float across = 0) const;
    bool covers(const Feature& feature, float distance, float margin = 0) const;
    std::vector<Feature> all(FeatureKind kind) const;
    /// From a point on the ground (x and z) to the nearest edge of the road; negative on or under it.
    float clearance(Vec2 point) const;
    /// Of the middle of the road, in x and z.
    Rect bounds() const;
};

/// Where a jump's ramp ends.
inline float lipOf(const Feature& jump) { return jump.from + 1 + rampLength; }
inline Vec2 onGround(Vec3 point) { return {point.x, point.z}; }

/// Fails for a course that a car could not drive, that runs into itself, or that lacks something every race needs.
void checkCourse(const Course& course);

}  // namespace rz::bake
