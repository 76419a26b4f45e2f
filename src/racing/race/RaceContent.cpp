/*
 * Builds the nodes that the content layer asks for by kind. A track gets its data, then its look,
 * then obstacles and pickups at drawn places; the two helpers each hang a figure and a `Zone` on a
 * new child of the track.
 */
#include "racing/race/RaceContent.h"

#include "engine/content/Assets.h"
#include "racing/garage/CarFigure.h"
#include "racing/track/Explode.h"
#include "racing/track/PointPickup.h"
#include "racing/track/SpawnObstacle.h"
#include "racing/track/Track.h"
#include "racing/track/TrackLook.h"
#include "racing/track/Zone.h"
#include "shell/content/ContentKinds.h"

namespace rz::racing {
namespace {

// Both are centred on the road's surface. A pickup is easier to hit than it looks, and an obstacle harder.
constexpr Vec3 obstacleSize{0.26f, 0.7f, 0.26f}, pickupSize{0.5f, 0.9f, 0.4f};
constexpr float pickupChance = 0.4f;

// The node must bear the key of a known track, since the result of `findTrack` is used at once;
// the two helpers below rely on the same name.
void buildTrack(Node& node, const Json&) {
    const TrackInfo& info = *findTrack(node.name);
    const TrackData& data = node.add<Track>(assets().get<TrackData>(info.asset())).data();
    addTrackLook(node, info);
    for (const TrackPose& place : drawObstaclePlaces(data.obstacleHolders, rng()))
        addObstacle(node, place, rng().below(obstacleKinds));
    // The kind is drawn anew for each place, so neighbours can be alike.
    for (const TrackPose& place : drawSpacedPlaces(data.pickupHolders, pickupChance, rng()))
        addPickup(node, place, rng().below(pickupKinds));
}

}  // namespace

void addObstacle(Node& track, const TrackPose& place, int kind) {
    Node& obstacle = addChildAt(track, "Obstacle", place);
    obstacle.add<Zone>(Zone::Kind::Obstacle, obstacleSize);
    // The figure has to exist first, because `Explode` takes what `addObstacleFigure` returns.
    obstacle.add<Explode>(addObstacleFigure(obstacle, *findTrack(track.name), kind));
}

void addPickup(Node& track, const TrackPose& place, int kind) {
    Node& pickup = addChildAt(track, "point", place);
    addPickupFigure(pickup, *findTrack(track.name), kind);
    pickup.add<Zone>(Zone::Kind::Point, pickupSize);
    pickup.add<PointPickup>();
}

void addRaceContentKinds() {
    addContentKind("car", [](Node& node, const Json&) { node.add<CarFigure>(*findCar(node.name)); });
    addContentKind("track", buildTrack);
}

}  // namespace rz::racing
