/*
 * Plays a burst of sparks at each contact that is fast enough, using a fixed pool of emitters made
 * in the constructor.
 */
#include "racing/show/impact.h"

#include "racing/car/CarController.h"
#include "racing/show/EffectStyles.h"

namespace rz::racing {

constexpr float leastSparkSpeed = 0.8f, sparkSeconds = 0.2f;

impact::impact(CarController& car) : carControl(car) {
    for (Spark& spark : pooledObjects)
        spark.emitter = &node().addChild("Spark").add<Particles>(effects::sparks(), false);
}

void impact::start() {
    carControl.body.contactBegan.connect(*this, [this](const Contact& contact) {
        Spark* spark = GetPooledObject();
        if (!spark || contact.speed < leastSparkSpeed) return;
        spark->emitter->node().setPosition(contact.point);
        spark->emitter->play();
        // The empty routine is only a timer: while it runs, `GetPooledObject` passes this spark
        // over. A contact that was too slow never sets it, so it uses up nothing.
        spark->alight = after(sparkSeconds, [] {});
    });
}

impact::Spark* impact::GetPooledObject() {
    const auto free = std::ranges::find_if(pooledObjects, [](const Spark& spark) { return !spark.alight.running(); });
    return free == pooledObjects.end() ? nullptr : &*free;
}

}  // namespace rz::racing
