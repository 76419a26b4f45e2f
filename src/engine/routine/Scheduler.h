#pragma once

#include <memory>
#include <vector>

#include "engine/routine/Wait.h"

namespace rz {

/// A started routine together with the tasks it is awaiting.
struct Fiber {
    std::optional<Routine> routine;
    std::coroutine_handle<> resumePoint;
    const Wait* wait = nullptr;
    bool executing = false;
    bool stopped = false;
};

/// Lets whoever started a routine stop it. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : fiber_(std::move(fiber)) {}

    bool running() const;
    /// A routine that stops itself runs on to its next wait, and never returns from that.
    void stop() const;

private:
    std::weak_ptr<Fiber> fiber_;
};

/// Resumes routines in the order they were started.
class Scheduler {
public:
    /// Lists the routine without running it yet, so that its owner holds the handle by the time it does.
    std::shared_ptr<Fiber> enlist(Routine routine);
    /// Runs a fiber to its next wait.
    static void advance(Fiber& fiber);
    void resume(Moment moment);

private:
    std::vector<std::shared_ptr<Fiber>> fibers_;
};

}  // namespace rz
