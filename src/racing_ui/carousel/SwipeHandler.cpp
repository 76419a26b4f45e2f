#include "racing_ui/carousel/SwipeHandler.h"

#include "engine/core/Time.h"
#include "racing_ui/carousel/Menu.h"

namespace rz::Carousel {
namespace {

// Row units for each canvas unit that the finger travels, the same on a slow frame as on a quick one.
constexpr float dragRate = 0.2f / framesPerSecond, throwRate = 0.35f / framesPerSecond;
/// A finger that has stood still this long is put down, not flung.
constexpr double restSeconds = 0.06;

/// Leftward is onward.
float onward(Vec2 stroke) { return std::copysign(glm::length(stroke), -stroke.x); }

}  // namespace

void SwipeHandler::began(Vec2 point) {
    startpos_ = oldpos_ = point;
    startTime_ = gameTime().realNow();
}

void SwipeHandler::moved(Vec2 point) {
    if (handleSwipes && point.x != oldpos_.x) menu_.Constant(onward(point - oldpos_) * dragRate);
    oldpos_ = point;
    lastMoveTime_ = gameTime().realNow();
}

void SwipeHandler::ended(Vec2 point) {
    const double now = gameTime().realNow();
    const float length = onward(point - startpos_) * throwRate;
    const float force =
        std::min(std::abs(length) / std::max(float(now - startTime_), gameTime().realDelta()), maxForce);
    if (handleFlicks && now - lastMoveTime_ < restSeconds && force > requiredForceForFlick)
        menu_.Inertia(length);
    else if (lockToClosest)
        menu_.LockToClosest();
}

}  // namespace rz::Carousel
