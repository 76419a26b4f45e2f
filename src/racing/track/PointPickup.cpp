/*
 * Hides a collected pickup and has the collector show it again 5 seconds later.
 */
#include "racing/track/PointPickup.h"

namespace rz::racing {
namespace {

constexpr int mostReturns = 4;
constexpr float returnSeconds = 5;

}  // namespace

void PointPickup::ActivePoint(Component& collector) {
    hide();
    // The count is compared before it is raised: 0 to 3 bring it back, and the fifth collection
    // hides it for good.
    if (timesReturned_++ < mostReturns) collector.after(returnSeconds, [pickup = Ref(this)] { pickup->show(); });
}

}  // namespace rz::racing
