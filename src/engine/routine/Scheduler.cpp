#include "engine/routine/Scheduler.h"

#include "engine/core/Log.h"

namespace rz {
namespace {

void end(Fiber& fiber) {
    fiber.stopped = true;
    // A coroutine that is on the call stack cannot be destroyed; `advance` comes back here when it has suspended.
    if (!fiber.executing) fiber.routine.reset();
}

bool isDue(Fiber& fiber, Moment moment) {
    if (fiber.stopped || !fiber.wait || fiber.wait->moment != moment) return false;
    try {
        return !fiber.wait->isOver || fiber.wait->isOver();
    } catch (const std::exception& exception) {
        log::escaped(exception);
        end(fiber);
        return false;
    }
}

}  // namespace

bool RoutineHandle::running() const {
    const auto fiber = fiber_.lock();
    return fiber && !fiber->stopped;
}

void RoutineHandle::stop() const {
    if (const auto fiber = fiber_.lock(); fiber && !fiber->stopped) end(*fiber);
}

std::shared_ptr<Fiber> Scheduler::enlist(Routine routine) {
    auto fiber = std::make_shared<Fiber>();
    routine.handle_.promise().fiber = fiber.get();
    fiber->resumePoint = routine.handle_;
    fiber->routine.emplace(std::move(routine));
    return fibers_.emplace_back(std::move(fiber));
}

void Scheduler::advance(Fiber& fiber) {
    fiber.wait = nullptr;
    fiber.executing = true;
    fiber.resumePoint.resume();
    fiber.executing = false;

    const bool finished = fiber.routine->handle_.done();
    if (finished) guarded([&] { fiber.routine->await_resume(); });
    if (finished || fiber.stopped) end(fiber);
}

void Scheduler::resume(Moment moment) {
    // By position, because a routine may start others; those have just run and wait for the next pass.
    for (std::size_t i = 0, count = fibers_.size(); i < count; ++i)
        if (Fiber& fiber = *fibers_[i]; isDue(fiber, moment)) advance(fiber);
    std::erase_if(fibers_, [](const auto& fiber) { return fiber->stopped; });
}

}  // namespace rz
