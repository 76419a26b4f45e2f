/*
 * Advances the game's clocks and reads the calendar time. `beginFrame` adds the scaled frame to
 * `unstepped_`, and `beginPhysicsStep` is then called until it returns false.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>

namespace rz {

void GameTime::beginFrame(float realSeconds) {
    ++frame_;
    realDelta_ = realSeconds;
    delta_ = realSeconds * scale;
    realNow_ += realDelta_;
    now_ += delta_;
    unstepped_ += delta_;
}

bool GameTime::beginPhysicsStep() {
    // A frame of 0.05 gives two steps and carries about 0.01 over. The final false also makes
    // `delta()` read the frame's length again.
    inPhysicsStep_ = unstepped_ >= physicsStep;
    if (inPhysicsStep_) unstepped_ -= physicsStep;
    return inPhysicsStep_;
}

DateTime WallClock::now() const {
    if (start_) return start_->plusSeconds(std::int64_t(elapsed_));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Unlike localtime, this fills the caller's own struct, so threads don't overwrite each
    // other's result.
    localtime_r(&now, &local);
    const int second = std::min(local.tm_sec, 59);  // a leap second
    return DateTime::from({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second})
        .value_or(DateTime{});
}

}  // namespace rz
