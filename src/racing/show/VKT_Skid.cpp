/*
 * Keeps one trail under each wheel and lets it draw while the car skids and that wheel touches the
 * ground.
 */
#include "racing/show/VKT_Skid.h"

#include "racing/car/CarController.h"

namespace rz::racing {
namespace {

constexpr TrailStyle mark{.paint = {rgb(0x1b2050, 0.4f)},
                          .width = 0.05f,
                          .lifetime = 3600,
                          .spacing = 0.1f,
                          .tapers = false,
                          .liesFlat = true};
constexpr float aboveRoad = 0.012f;

}  // namespace

VKT_Skid::VKT_Skid(const CarController& car) : car_(car) {
    for (Trail*& trail : trails_) trail = &node().addChild("Skid").add<Trail>(mark);
}

void VKT_Skid::update() {
    for (int wheel = 0; wheel < std::ssize(trails_); ++wheel) {
        trails_[wheel]->emitting = car_.skidding() && car_.suspension.touches(wheel);
        // The trail follows the wheel even when it is not drawing, so a new mark starts in the
        // right place. With a reach of 0.3 it lies 0.288 below the ray's origin, just clear of the
        // road.
        trails_[wheel]->node().localPosition =
            Suspension::RayCastWheels[wheel] + axis::up * (aboveRoad - car_.suspension.reach(wheel));
    }
}

}  // namespace rz::racing
