#pragma once

#include <functional>

#include "engine/routine/Task.h"

namespace rz {

/// The points in a frame at which routines resume.
enum class Moment { Frame, EndOfFrame };

/// What a routine awaits: the next `moment` at which `isOver` holds.
struct [[nodiscard]] Wait {
    Moment moment = Moment::Frame;
    std::function<bool()> isOver;
    bool overAlready = false;

    bool await_ready() const noexcept { return overAlready; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        park(*waiting.promise().fiber, waiting);
    }
    void await_resume() const noexcept {}

private:
    void park(Fiber& fiber, std::coroutine_handle<> waiting);
};

Wait nextFrame();
/// After this frame has been drawn.
Wait endOfFrame();
/// Game time: it follows the time scale and stands still in a pause.
Wait seconds(float duration);
Wait realSeconds(float duration);
/// Looks once a frame, and does not wait at all when the condition holds already.
Wait until(std::function<bool()> condition);

}  // namespace rz
