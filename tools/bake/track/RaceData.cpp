/*
 * Derives from a course what the race itself needs: collision triangles for road and rails,
 * waypoints, trigger boxes, respawn points and places for pickups. `raceDataOf` fills one
 * `TrackData` in steps, first the road all the way round, then what each feature adds, then
 * checkpoints and holders spread along the lap. Places are given as distances along the lap, which
 * `poseAt` turns into poses.
 */
#include "bake/track/RaceData.h"

namespace rz::bake {
namespace {

constexpr float wallHeight = 1.2f, wallDepth = 0.3f;
/// A boosted car leaves a ramp higher than the usual wall, and comes down as far off as the next bend.
constexpr float jumpWallHeight = 4, jumpWallMargin = 10;
constexpr float triggerHeight = 1.6f;
constexpr float checkpointSpacing = 4, holderSpacing = 2.75f;
constexpr int boosterPercent = 40;
/// How far ahead of a zone the AI drivers line up for it.
constexpr float laneWarning = 3;

// Seen with near at the bottom, the front side faces the viewer. Callers turn a face round by the
// order in which they name its corners.
void addQuad(TrackTriangles& mesh, Vec3 nearLeft, Vec3 nearRight, Vec3 farLeft, Vec3 farRight) {
    const auto first = std::uint32_t(mesh.points.size());
    mesh.points.insert(mesh.points.end(), {nearLeft, nearRight, farLeft, farRight});
    for (std::uint32_t corner : {0, 2, 1, 1, 2, 3}) mesh.indices.push_back(first + corner);
}

bool within(const Course& course, float distance, float margin, std::initializer_list<FeatureKind> kinds) {
    return std::ranges::any_of(course.features, [&](const Feature& feature) {
        return std::ranges::count(kinds, feature.kind) && course.covers(feature, distance, margin);
    });
}

float wallHeightAt(const Course& course, int index) {
    if (!within(course, float(index) * course.spacing(), jumpWallMargin, {FeatureKind::Jump})) return wallHeight;
    // It must not reach up into a flyover.
    float height = jumpWallHeight;
    // A station more than 1.2 higher and close by on the ground counts as a flyover. One 3 above
    // cuts the wall from 4 to 2.7, and the result stays above 0.9.
    for (const Station& other : course.stations) {
        const Vec3 offset = other.pose.position - course.station(index).pose.position;
        if (offset.y > wallHeight && std::hypot(offset.x, offset.z) < course.width + pitLaneWidth)
            height = std::min(height, offset.y - wallDepth);
    }
    return height;
}

void addRoadAndRails(TrackData& track, const Course& course) {
    // The last step joins the last station to the first, since `station` wraps, and so closes the
    // road and rails.
    for (int i = 0; i < std::ssize(course.stations); ++i) {
        const Station &a = course.station(i), &b = course.station(i + 1);
        const float height = wallHeightAt(course, i);
        // Split down the middle, since a wide quad would crease where the road twists.
        addQuad(track.road, a.at(a.left - wallDepth), a.at(0), b.at(b.left - wallDepth), b.at(0));
        addQuad(track.road, a.at(0), a.at(a.right + wallDepth), b.at(0), b.at(b.right + wallDepth));
        // Top and bottom stand in for left and right, in opposite order on the two sides, so that
        // both rails face the road. They start below the surface to leave no gap at the foot.
        addQuad(track.rails, a.at(a.left, height), a.at(a.left, -wallDepth), b.at(b.left, height),
                b.at(b.left, -wallDepth));
        addQuad(track.rails, a.at(a.right, -wallDepth), a.at(a.right, height), b.at(b.right, -wallDepth),
                b.at(b.right, height));
        if (i % 2 == 0) track.waypoints.push_back(a.pose);
    }
}

TrackBox gateAt(const Course& course, float distance) {
    return {course.poseAt(distance), {course.width + 0.2f, triggerHeight, 0.2f}};
}

/// Holds the AI drivers to one lane from before `from` until `to`.
void guide(TrackData& track, const Course& course, float from, float to, float offset, int chance) {
    // The first trigger sets the lane 3 before the zone and the second releases the drivers. Every
    // call must add both, or the lane would hold on past the zone.
    track.laneTriggers.push_back({.box = gateAt(course, from - laneWarning), .offset = offset, .chance = chance});
    track.laneTriggers.push_back({.box = gateAt(course, to), .releases = true});
}

void addStart(TrackData& track, const Course& course) {
    track.startLine = gateAt(course, startLineDistance);
    // Slots run back from the line in steps of 0.6, on alternate sides. Slot 0 stands at -0.3 and
    // slot 1 at -0.9, which wrap to the end of the lap.
    for (int slot = 0; slot < std::ssize(track.grid); ++slot)
        track.grid[slot] = course.poseAt(startLineDistance - 0.9f - 0.6f * float(slot), slot % 2 ? 0.45f : -0.45f);
}

void addJump(TrackData& track, const Course& course, const Feature& jump) {
    const TrackPose lip = course.poseAt(lipOf(jump));
    const float half = course.width / 2 + wallDepth;
    // The ramp is one flat quad in the frame of its lip, rising 0.42 over 2.2, so the road under
    // it has to be straight and even.
    const Vec3 left = lip.toWorld({-half, rampHeight, 0}), right = lip.toWorld({half, rampHeight, 0});
    addQuad(track.road, lip.toWorld({-half, 0, -rampLength}), lip.toWorld({half, 0, -rampLength}), left, right);
    // The upright face under the lip, looking forward along the road. Its top edge stays 0.1 below
    // the ramp's.
    addQuad(track.rails, left - axis::up * 0.1f, right - axis::up * 0.1f, lip.toWorld({-half, 0, 0}),
            lip.toWorld({half, 0, 0}));
    track.jumps.push_back({(left + right) / 2.f, lip.rotation});
}

void addLoop(TrackData& track, const Course& course, const Feature& loop) {
    constexpr float lead = 0.4f, viewDistance = 6;
    const float foot = loop.from + loopApproach, end = loop.to - loopApproach;
    const TrackPose entry = course.poseAt(foot);
    // Midway between foot and end, which the road's sideways shift sets apart along the drum's
    // axis. They must not coincide, or the viewpoint's direction could not be normalized.
    const Vec3 center = (entry.position + course.poseAt(end).position) / 2.f + axis::up * loopRadius;
    // On the drum's axis, the only place from which no part of the road hides another.
    const Vec3 viewpoint = center + glm::normalize(entry.position - course.poseAt(end).position) * viewDistance;
    track.loops.push_back({gateAt(course, foot - lead), gateAt(course, end + lead), center, loopRadius, viewpoint});
    // The middle lane is certain here, at a chance of 100. The trigger falls 0.5 after the feature
    // begins, as the foot is 3.5 in and the warning takes 3.
    guide(track, course, foot, loop.to, 0, 100);
}

void addFeature(TrackData& track, const Course& course, const Feature& feature) {
    const float middle = feature.middle(), width = course.width;
    switch (feature.kind) {
        case FeatureKind::Start: return addStart(track, course);
        case FeatureKind::Jump: return addJump(track, course, feature);
        case FeatureKind::Loop: return addLoop(track, course, feature);
        case FeatureKind::Pit:
            // Beside the normal road: at a width of 2.4 the box is centred about 2 from the
            // middle.
            track.pitStop = {course.poseAt(middle, feature.side * (width / 2 + pitLaneWidth * 0.62f)),
                             {pitLaneWidth * 0.7f, triggerHeight, 0.4f}};
            return;
        case FeatureKind::Booster:
            track.boosters.push_back(
                {{course.poseAt(middle, feature.side * width * 0.2f), {0.9f, triggerHeight, 1.2f}}, boosterPercent});
            // Half of the drivers' chances lead them onto the booster, since the lane has the same
            // offset as its box.
            return guide(track, course, middle, middle + 0.5f, feature.side * width * 0.2f, 50);
        case FeatureKind::Slow:
            track.slowZones.push_back(
                {course.poseAt(middle, feature.side * width * 0.27f), {width * 0.42f, triggerHeight, 1.5f}});
            // The sign is turned, so the lane leads past the zone on the other side of the road.
            return guide(track, course, middle, middle + 0.5f, -feature.side * width * 0.2f, 75);
        case FeatureKind::Hump:
        case FeatureKind::Tunnel: return;
    }
}

void addCheckpoints(TrackData& track, const Course& course) {
    using enum FeatureKind;
    std::vector<float> distances;
    for (float distance = checkpointSpacing / 2; distance < course.length - 1; distance += checkpointSpacing)
        if (!within(course, distance, -0.5f, {Loop, Jump, Slow})) distances.push_back(distance);
    // A car that fell out of a loop goes on from behind it, not from a standstill before it.
    for (const Feature& loop : course.all(Loop)) distances.push_back(loop.to - loopApproach + 1.5f);
    // The loop exits were added last, and sorting puts them back in the order of the lap.
    std::ranges::sort(distances);
    for (float distance : distances) track.checkpoints.push_back(course.poseAt(distance));
    if (track.checkpoints.empty()) fail("a track needs a checkpoint off its loops, jumps and slow zones to respawn at");
}

void addHolders(TrackData& track, const Course& course) {
    using enum FeatureKind;
    const float lane = course.width * 0.3f;
    int count = 0;
    for (float distance = 4; distance < course.length - 4; distance += holderSpacing) {
        if (within(course, distance, -0.5f, {Loop, Jump, Slow, Booster})) continue;
        // Only places that passed the filter are counted, and every third may hold an obstacle. If
        // it is too near a loop, jump or start it becomes a pickup place, and the count still
        // moves on.
        const bool obstacle = ++count % 3 == 0 && !within(course, distance, 1, {Loop, Jump, Start});
        (obstacle ? track.obstacleHolders : track.pickupHolders)
            .push_back({course.poseAt(distance, -lane), course.poseAt(distance), course.poseAt(distance, lane)});
    }
}

}  // namespace

TrackData raceDataOf(const Course& course) {
    TrackData track;
    track.length = course.length;
    track.width = course.width;
    track.respawnZone = {{.position = {0, -10.6f, 0}}, {400, 20, 400}};
    addRoadAndRails(track, course);
    for (const Feature& feature : course.features) addFeature(track, course, feature);
    addCheckpoints(track, course);
    addHolders(track, course);
    return track;
}

}  // namespace rz::bake
