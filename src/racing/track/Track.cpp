/*
 * Builds the touchable side of a track from its data: two mesh surfaces, then trigger zones and
 * lane triggers as child nodes. The data is shared and kept, because the loops' gravity sources
 * refer into it.
 */
#include "racing/track/Track.h"

#include "racing/driver/TriggersAI.h"
#include "racing/race/RaceLayers.h"
#include "racing/race/RaceTuning.h"
#include "racing/track/Zone.h"
#include "racing/track/cupgManager.h"

namespace rz::racing {
namespace {

void addSurface(Node& track, std::string name, int layer, const TrackTriangles& triangles) {
    Node& surface = track.addChild(std::move(name));
    surface.layer = layer;
    surface.add<Collider>(MeshShape{triangles.points, {triangles.indices.begin(), triangles.indices.end()}});
}

}  // namespace

// The circuit copies its waypoints out of `data_`, so `data_` has to stay declared before
// `circuit_`.
Track::Track(std::shared_ptr<const TrackData> data) : data_(std::move(data)), circuit_(data_->waypoints) {
    addSurface(node(), "Road", layer::road, data_->road);
    addSurface(node(), "Rails", layer::rail, data_->rails);

    using enum Zone::Kind;
    // The child gets its pose before the zone is added to it. The zone is returned so that a
    // booster's percent or a loop's source can be set.
    const auto addZone = [&](std::string name, Zone::Kind kind, const TrackBox& box) -> Zone& {
        return addChildAt(node(), std::move(name), box.pose).add<Zone>(kind, box.size);
    };
    addZone("RespawnZone", RespawnZone, data_->respawnZone);
    addZone("PitStop", PitStop, data_->pitStop);
    for (const BoosterZone& booster : data_->boosters)
        addZone("Booster", Booster, booster.box).percent = booster.percent;
    for (const TrackBox& box : data_->slowZones) addZone("Slow", Slow, box);
    // By reference, as cupgManager keeps a reference to this very entry; a copy would dangle after
    // the loop's pass.
    for (const LoopZone& loop : data_->loops) {
        addZone("Loop", Loop, loop.entry).source =
            &node().addChild("Gravity", loop.center).add<cupgManager>(loop, tuning().loopGravity);
        addZone("EndLoop", EndLoop, loop.exit);
    }
    for (const LaneTrigger& lane : data_->laneTriggers)
        addChildAt(node(), "TriggerAI", lane.box.pose).add<TriggersAI>(lane);
}

}  // namespace rz::racing
