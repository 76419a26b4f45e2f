/*
 * Draws lanes for things to stand on, holder by holder, from the caller's random source.
 */
#include "racing/track/SpawnObstacle.h"

namespace rz::racing {
namespace {

constexpr float obstacleChance = 0.4f, secondObstacleChance = 0.1f;
constexpr int laneCount = 3;

}  // namespace

std::vector<TrackPose> drawObstaclePlaces(const std::vector<LaneHolder>& holders, Random& random) {
    std::vector<TrackPose> places;
    for (const LaneHolder& lanes : holders) {
        const int lane = random.below(laneCount);
        if (random.chance(obstacleChance)) places.push_back(lanes[lane]);
        // The second one is never on the right lane.
        if (random.chance(secondObstacleChance)) places.push_back(lanes[lane == 2 ? random.below(2) : 1 - lane]);
    }
    return places;
}

std::vector<TrackPose> drawSpacedPlaces(const std::vector<LaneHolder>& holders, float chance, Random& random) {
    std::vector<TrackPose> places;
    for (std::size_t i = 0; i < holders.size(); ++i) {
        const int lane = random.below(laneCount);
        // The extra step skips the next holder: after one is placed on holder 3, the loop goes on
        // at 5.
        if (random.chance(chance)) places.push_back(holders[i++][lane]);
    }
    return places;
}

}  // namespace rz::racing
