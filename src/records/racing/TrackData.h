#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Binary.h"
#include "engine/core/Math.h"

namespace rz {

/// A place on the road's surface: +z is the driving direction and +y the road's up.
struct TrackPose {
    Vec3 position;
    Quat rotation;

    Vec3 right() const { return rotation * axis::right; }
    Vec3 up() const { return rotation * axis::up; }
    Vec3 forward() const { return rotation * axis::forward; }
    Vec3 toWorld(Vec3 local) const { return position + rotation * local; }
};

/// A trigger volume. It is centred on the pose, so half of it lies under the road.
struct TrackBox {
    TrackPose pose;
    Vec3 size;
};

struct TrackTriangles {
    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;
    RZ_FIELDS(points, indices)
};

/// Three places across the road, left to right, of which a race fills some at random.
using LaneHolder = std::array<TrackPose, 3>;

/// Guides the AI drivers that pass through it onto a booster, round a slow zone or into the middle of a loop.
struct LaneTrigger {
    TrackBox box;
    float offset = 0;       ///< from the middle of the road, positive to the right
    bool releases = false;  ///< the drivers choose their own lanes again
    int chance = 100;       ///< percent of drivers that follow it
    RZ_FIELDS(box, offset, releases, chance)
};

struct BoosterZone {
    TrackBox box;
    int percent = 0;  ///< of the car's top speed
};

/// The road is a helix on a cylinder, so a car that enters straight comes through without steering.
struct LoopZone {
    TrackBox entry, exit;
    Vec3 center;  ///< the gravity source
    float radius = 0;
    Vec3 viewpoint;  ///< from where a camera sees the whole loop
};

/// One way in which an AI driver is less than perfect: at each draw, unless a whole number from 0 to 100 is at most
/// `successRate`, it is off by a random amount from `least` to `most`.
struct Whim {
    int successRate = 100;
    float least = 0, most = 0;
    RZ_FIELDS(successRate, least, most)
};

/// How an AI driver drives: `addGlobalSpeedOffset` is added to its car's top speed, the whims to its place across the
/// road, its top speed and its yaw rate. As it stands, perfectly: that is the assistant driver.
struct DriverSkill {
    float addGlobalSpeedOffset = 0;
    Whim waypoint, speed, rotation;
    RZ_FIELDS(addGlobalSpeedOffset, waypoint, speed, rotation)
};

/// By difficulty, easy to hard; in each, the rivals by place on the grid from the second.
using DifficultyTable = std::vector<std::vector<DriverSkill>>;

/// All that the rules of a race need of a track, in the track's own space. Baked from content/racing/tracks/.
struct TrackData {
    static constexpr std::string_view ending = ".track";

    /// What the wheels stand on, with the ramps and the pit lane.
    TrackTriangles road;
    /// Walls along both edges all the way round, taller than they are drawn.
    TrackTriangles rails;
    /// Everything below the road, for a car that got over the rails all the same.
    TrackBox respawnZone;

    /// The middle of the road, evenly spaced; the last one leads back to the first. The first lies a little before
    /// the start line, so that a car's lap has been counted by the time it crosses the line.
    std::vector<TrackPose> waypoints;
    float length = 0;
    /// No part of the road is narrower.
    float width = 0;

    TrackBox startLine;
    /// Pole position first.
    std::array<TrackPose, 4> grid;
    /// In driving order, clear of loops, ramps and slow zones.
    std::vector<TrackPose> checkpoints;
    std::vector<LaneTrigger> laneTriggers;

    /// In a lay-by beside the road, which a driver has to steer into.
    TrackBox pitStop;
    std::vector<LaneHolder> obstacleHolders, pickupHolders;
    std::vector<BoosterZone> boosters;
    std::vector<TrackBox> slowZones;
    std::vector<LoopZone> loops;
    /// The lip of each ramp. The road goes on beneath it, so a slow car merely drops.
    std::vector<TrackPose> jumps;

    /// The rivals on this track, and in the final that is raced on it after the last track, if it is.
    DifficultyTable difficulties, finalDifficulties;

    RZ_FIELDS(road, rails, respawnZone, waypoints, length, width, startLine, grid, checkpoints, laneTriggers, pitStop,
              obstacleHolders, pickupHolders, boosters, slowZones, loops, jumps, difficulties, finalDifficulties)

    TrackData() = default;
    explicit TrackData(const Bytes& baked) { BinaryReader(baked).read(*this); }
};

}  // namespace rz
