/*
 * Builds the waits a routine can await and parks a suspended coroutine on its fiber. Parking
 * leaves the coroutine and its wait where `Scheduler::resume` looks: `isDue` tests the condition,
 * then `advance` continues the coroutine.
 */
#include "engine/routine/Wait.h"

#include "engine/core/Time.h"
#include "engine/routine/Scheduler.h"

namespace rz {
namespace {

// Sixty frames must add up to one second, whichever way 1/60 was rounded.
constexpr double roundingSlack = 1e-4;

Wait laterFrameAfter(double (GameTime::*now)() const, float duration) {
    const GameTime& time = gameTime();
    // The starting frame is captured too, so a duration of 0 still waits for a later frame.
    return {.isOver = [&time, now, frame = time.frame(), end = (time.*now)() + duration * (1 - 1e-6) - roundingSlack] {
        return time.frame() > frame && (time.*now)() >= end;
    }};
}

}  // namespace

void Wait::park(Fiber& fiber, std::coroutine_handle<> waiting) {
    // With nested tasks this is the innermost coroutine, not the routine that was started.
    fiber.resumePoint = waiting;
    fiber.wait = this;
}

Wait nextFrame() { return realSeconds(0); }
Wait endOfFrame() { return {.moment = Moment::EndOfFrame}; }
Wait seconds(float duration) { return laterFrameAfter(&GameTime::now, duration); }
Wait realSeconds(float duration) { return laterFrameAfter(&GameTime::realNow, duration); }

Wait until(std::function<bool()> condition) {
    // Tested once here, so `await_ready` can skip the suspension altogether.
    const bool holds = condition();
    return {.isOver = std::move(condition), .overAlready = holds};
}

}  // namespace rz
