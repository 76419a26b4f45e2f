/*
 * Builds a trigger zone that may send the AI driver of an entering car to another lane. The
 * handler holds its own copy of the lane record, so the caller's need not outlive the constructor.
 */
#include "racing/driver/TriggersAI.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "racing/car/CarController.h"
#include "racing/driver/CarAI.h"
#include "racing/race/RaceLayers.h"

namespace rz::racing {

TriggersAI::TriggersAI(const LaneTrigger& lane)
    : Collider(BoxShape{lane.box.size}, {.trigger = true, .meets = Layers::of(layer::car)}) {
    node().layer = layer::zone;
    triggerEntered.connect(*this, [this, lane](Collider& other) {
        CarController* car = carOf(other);
        if (!car)
            return log::warning("{} on the cars' layer passed the lane zone {}, but is no car", other.node().name,
                                node().name);
        CarAI& driver = car->carAI;
        // A draw above the chance leaves the driver's lane and its random values untouched.
        if (!driver.enabled() || rng().between(0, 100) > lane.chance) return;
        driver.allowRandomValues = lane.releases;
        driver.lane.ChangeCarTargetPosition(lane.offset);
    });
}

}  // namespace rz::racing
