#pragma once

#include <memory>

#include "engine/routine/Wait.h"

namespace rz {

/// A value that arrives on a later frame. Copies share it; the work behind it goes on whether or not anyone waits.
/// Only the main thread touches a future.
template <class T>
class Future {
public:
    bool ready() const { return value_->has_value(); }
    const T& get() const { return value_->value(); }
    void resolve(T value) const { *value_ = std::move(value); }

    Task<T> operator co_await() const { return await(*this); }

private:
    static Task<T> await(Future future) {
        co_await until([&] { return future.ready(); });
        co_return future.get();
    }

    std::shared_ptr<std::optional<T>> value_ = std::make_shared<std::optional<T>>();
};

}  // namespace rz
