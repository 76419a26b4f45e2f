/*
 * Ties a component's callbacks and routines to the state of its node. `Node` calls `wakeIfActive`
 * and then `refreshLive` whenever activity changes; the first wakes a component once, the second
 * reports changes of `live_`. Routines run on the world's scheduler, while the component keeps
 * handles to stop them when its node goes inactive or it is destroyed itself.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace rz {
namespace {

Routine callAfter(float delay, std::function<void()> call) {
    co_await seconds(delay);
    call();
}

Routine callEvery(float interval, std::function<void()> call, float firstDelay) {
    co_await seconds(firstDelay);
    for (;;) {
        // An exception from one call is caught here, so the repetition goes on.
        guarded(call);
        co_await seconds(interval);
    }
}

}  // namespace

Component::Component() : node_(Node::takeAdopter()) {}

Component::~Component() { stopRoutines(); }

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshLive();
}

void Component::show(bool shown) const { node_.setActive(shown); }

bool Component::shown() const { return node_.activeSelf(); }

RoutineHandle Component::run(Routine routine) {
    if (!node_.active()) return {};
    // Handles of ended routines are dropped here, or a component that keeps starting routines
    // would grow the list without end.
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.running(); });
    const auto fiber = world().scheduler_.enlist(std::move(routine));
    // The handle is listed before the first advance, so a routine that deactivates its own node at
    // once is stopped as well.
    const RoutineHandle handle = routines_.emplace_back(fiber);
    Scheduler::advance(*fiber);
    return handle;
}

RoutineHandle Component::after(float delay, std::function<void()> call) {
    return run(callAfter(delay, std::move(call)));
}

RoutineHandle Component::every(float interval, std::function<void()> call, float firstDelay) {
    return run(callEvery(interval, std::move(call), firstDelay));
}

void Component::stopRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.stop();
}

void Component::wakeIfActive() {
    if (awoken_ || !node_.active()) return;
    // Set before `awake` runs, so a change of activity made in there cannot wake the component
    // again.
    awoken_ = true;
    world().enlist(*this);
    guarded([this] { awake(); });
}

void Component::refreshLive() {
    if (!node_.active()) stopRoutines();
    const bool shouldLive = awoken_ && enabled_ && node_.active();
    // `live_` changes before the callback, so a nested call compares against the new state. If
    // `awake` disables the component, `live_` stays false and neither callback runs.
    if (std::exchange(live_, shouldLive) == shouldLive) return;
    guarded([&] { shouldLive ? onEnable() : onDisable(); });
}

}  // namespace rz
