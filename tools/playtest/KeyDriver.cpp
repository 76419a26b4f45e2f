/*
 * Picks the keys for the player's car from the track ahead. `decide` has `chooseLane` pick a lane,
 * aims at a point ahead in it and turns the angle to that point into left or right; `hold` sends
 * only the keys that change. Between calls the driver keeps the lane, the held keys and the time
 * when the car was last not blocked.
 */
#include "playtest/KeyDriver.h"

#include "engine/physics/Physics.h"
#include "racing/car/CarRespawn.h"
#include "racing/driver/CarPathFollow.h"
#include "racing/input/Bindings.h"
#include "racing/race/Game_Manager.h"
#include "racing/race/PauseManager.h"
#include "racing/race/RaceLayers.h"
#include "racing/track/Zone.h"

namespace rz::playtest {
namespace {

using namespace racing;

constexpr float lookAhead = 1.5f, sight = 3.5f, pitSight = 4.5f;
// Within this angle to either side neither steering key is held.
constexpr float deadAngle = 4;
/// The wheel takes a moment to come back, in which the car turns on by about this much from full lock.
constexpr float overrunAngle = 9;
constexpr float blockedSpeed = 0.3f, patienceSeconds = 2;

float appealOf(const Collider& thing) {
    const auto* zone = dynamic_cast<const Zone*>(&thing);
    if (!zone) return carOf(thing) ? -1 : 0;
    switch (zone->kind) {
        case Zone::Kind::Obstacle: return -8;
        case Zone::Kind::Slow: return -5;
        case Zone::Kind::Booster: return 2;
        case Zone::Kind::Point: return 0.5f;
        default: return 0;
    }
}

}  // namespace

Controls KeyDriver::decide() {
    const CarController& car = Game_Manager::instance->carController();
    const CarPathFollow& path = car.carPathFollow;
    const bool blocked = car.racing() && !racePaused() && !car.respawn.respawning() && car.speed() < blockedSpeed;
    // Pauses, respawns and time outside the race also move this on, so only standing still while
    // racing counts towards `patienceSeconds`.
    if (!blocked) lastMoving_ = gameTime().now();

    lane_ = chooseLane(car);
    const Vec3 goal = path.track().circuit().GetRoutePoint(path.progressDistance + lookAhead).toWorld({lane_, 0, 0});
    // With `btn_Rotation` at 1, a goal at 10 counts as 10 - 9 = 1, inside the dead angle, so the
    // right key is let go before the car faces the goal.
    const float angle = bearing(car.node(), goal) - car.steering.btn_Rotation * overrunAngle;
    return {.forward = true,
            .left = angle<-deadAngle, .right = angle> deadAngle,
            .respawn = gameTime().now() - lastMoving_ > patienceSeconds};
}

float KeyDriver::chooseLane(const CarController& car) const {
    const Track& track = car.carPathFollow.track();
    const WaypointCircuit& circuit = track.circuit();
    const float here = car.carPathFollow.progressDistance;
    if (toPit_) {
        const Vec3 pit = track.data().pitStop.pose.position;
        const TrackPose beside = circuit.GetRoutePoint(circuit.distanceOf(pit));
        const float toGo = circuit.between(here, circuit.distanceOf(pit));
        // How far the pit lies to the side of the route. The lower bound keeps the car steering
        // there until it is 1 past it.
        if (toGo > -1 && toGo < pitSight) return glm::dot(pit - beside.position, beside.right());
    }

    float best = 0, bestAppeal = -1e9f;
    for (const float lane : {0.f, -0.25f * track.data().width, 0.25f * track.data().width}) {
        // Leaving the lane and leaving the middle both cost. On an empty road 4 wide, from lane 1,
        // the middle scores -0.2 and staying -0.3, so the car drifts back.
        float appeal = -0.2f * std::abs(lane - lane_) - 0.3f * std::abs(lane);
        // A thing within reach at several steps counts at each of them, so a long obstacle weighs
        // more.
        for (float ahead = 0; ahead < sight; ahead += 0.7f) {
            const TrackPose place = circuit.GetRoutePoint(here + ahead);
            for (const Collider* thing :
                 physics().overlapBox(place.toWorld({lane, 0, 0}), {0.4f, 0.6f, 0.7f}, place.rotation,
                                      Layers::of(layer::obstacle, layer::zone, layer::car)))
                if (thing != &car.body) appeal += appealOf(*thing);
        }
        if (appeal > bestAppeal) std::tie(best, bestAppeal) = std::pair(lane, appeal);
    }
    return best;
}

void KeyDriver::hold(const Controls& wanted) {
    const auto set = [&](bool Controls::*control, Action action) {
        if (wanted.*control != held_.*control)
            input().feed(event::KeyChange{keyNamed(binding(1, Device::Desktop, action)), wanted.*control});
    };
    set(&Controls::forward, Action::Acceleration);
    set(&Controls::backward, Action::Break);
    set(&Controls::left, Action::Left);
    set(&Controls::right, Action::Right);
    set(&Controls::respawn, Action::Respawn);
    held_ = wanted;
}

}  // namespace rz::playtest
