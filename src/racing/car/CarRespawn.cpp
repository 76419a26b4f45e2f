/*
 * Takes a car out of the race and sets it down at a checkpoint, in one routine that goes through
 * queueing, hiding, moving and reappearing. While `routine_` runs, `respawning` is true: a second
 * request is ignored and `CarController` gets empty controls. `lifted` covers a shorter stretch,
 * in which the body is disabled and the driving model stands still.
 */
#include "racing/car/CarRespawn.h"

#include "engine/scene/World.h"
#include "racing/car/CarController.h"
#include "racing/car/cupgBody.h"
#include "racing/car/respawnOrder.h"
#include "racing/driver/CarAI.h"
#include "racing/driver/CarPathFollow.h"
#include "racing/race/PauseManager.h"

namespace rz::racing {
namespace {

constexpr Vec3 dropHeight{0, 0.5f, 0};

}  // namespace

void CarRespawn::RespawnTheCar() {
    if (respawning()) return;
    // `FindClosestCheckpoint` would return 0 for an empty list, and the routine would then read an
    // element that does not exist.
    if (car_.carPathFollow.track().data().checkpoints.empty())
        return log::warning("Car {} stays where it is: its track has no checkpoint to respawn at", car_.playerNumber);
    routine_ = run(RepawnInitialization());
}

int CarRespawn::FindClosestCheckpoint() const {
    // Measured along the route: as the crow flies, one on another stretch of the road may be nearer.
    const Track& track = car_.carPathFollow.track();
    const auto away = [&](const TrackPose& checkpoint) {
        const WaypointCircuit& circuit = track.circuit();
        return std::abs(circuit.between(car_.carPathFollow.targetDistance(), circuit.distanceOf(checkpoint.position)));
    };
    const auto& checkpoints = track.data().checkpoints;
    return int(std::ranges::min_element(checkpoints, {}, away) - checkpoints.begin());
}

void CarRespawn::setLifted(bool lifted) {
    lifted_ = lifted;
    car_.body.setEnabled(!lifted);
    liftChanged(lifted);
}

Routine CarRespawn::RepawnInitialization() {
    const Ref<respawnOrder> queue = world().find<respawnOrder>();
    if (!queue)
        log::warning("Car {} respawns without waiting its turn: the scene has no respawn queue", car_.playerNumber);
    const int number = FindClosestCheckpoint();
    const TrackPose checkpoint = car_.carPathFollow.track().data().checkpoints[number];
    if (queue) queue->VKT_AddCarToRespawnList(car_.playerNumber, number);
    car_.carAI.StopCo();
    car_.gravityBody.leave();
    DeactivateCar();

    co_await until([&] { return !queue || queue->carCanGoToRespawnPosition(car_.playerNumber); });
    co_await raceSeconds(1);
    co_await moveAbove(checkpoint);
    car_.carPathFollow.resumeAt(checkpoint.position);
    co_await until([this] { return !racePaused() && !respawnOrder::carCanRespawn(node()); });

    if (queue) queue->UpdateCarToRespawn(car_.playerNumber);
    ActivateCar();
    // The routine outlives the lift by a second for a human, whose controls stay empty for that
    // time.
    if (!car_.b_AutoAcceleration) co_await raceSeconds(1);
}

Routine CarRespawn::moveAbove(TrackPose checkpoint) {
    for (float t = 0; t < 1;) {
        co_await nextFrame();
        if (racePaused()) continue;
        t = std::min(t + raceDelta(), 1.f);
        // The mix starts from where the car is now, so each frame covers a share of what is left:
        // 0.29 at t = 0.5, and 1 at the end, which lands it on the spot.
        const float eased = 1 - std::cos(t * pi / 2);
        node().setPosition(glm::mix(node().position(), checkpoint.position + dropHeight, eased));
        node().setRotation(glm::slerp(node().rotation(), checkpoint.rotation, eased));
    }
}

}  // namespace rz::racing
