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

    Task<T> operator co_await() const& { return await(*this); }
    Task<T> operator co_await() && { return await(std::move(*this)); }

private:
    static Task<T> await(Future future) {
        co_await until([&] { return future.ready(); });
        // A future that no one else holds hands over its value instead of a copy, which for a photo's pixels would
        // cost milliseconds.
        if (future.value_.use_count() == 1) co_return std::move(**future.value_);
        co_return future.get();
    }

    std::shared_ptr<std::optional<T>> value_ = std::make_shared<std::optional<T>>();
};

}  // namespace rz
