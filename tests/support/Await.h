#pragma once

#include "engine/Engine.h"

namespace rz {

namespace detail {
template <class Awaitable, class T>
Routine awaitInto(Awaitable awaitable, Future<T> result) {
    result.resolve(co_await awaitable);
}
}  // namespace detail

/// Runs frames until the future has its value, for a minute of game time at most.
template <class T>
T await(Engine& engine, Future<T> future) {
    for (int i = 0; i < 60 * framesPerSecond && !future.ready(); ++i) {
        engine.settle();
        engine.frame(1.f / framesPerSecond);
    }
    return future.get();
}

template <class T>
T await(Engine& engine, Task<T> task) {
    const Future<T> result;
    world().kept().make<Component>("Waiter").run(detail::awaitInto(std::move(task), result));
    return await(engine, result);
}

}  // namespace rz
