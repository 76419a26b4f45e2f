#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Service.h"

namespace rz {

/// A few threads that start at once on work the main thread will soon want, such as decoding the pictures of a scene
/// that is being built. Nothing comes back by itself: the main thread asks a `Soon` for its result when it needs it.
/// Slow work that a routine awaits goes to the `Background`, which would otherwise hold up what a frame blocks for.
class Workers : public Service<Workers> {
public:
    Workers();
    /// Work that no worker has begun is left to whoever asks for its result.
    ~Workers();

    /// Begun in the order given. `work` must own what it touches.
    void give(std::function<void()> work);

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable given_;
    std::deque<std::function<void()>> waiting_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

inline Workers& workers() { return Workers::current(); }

/// A result that a worker makes ahead of need. Asking for it before any worker has begun makes it there and then, so
/// that the main thread never waits behind other work; without workers it is made when it is first asked for. One
/// that is dropped before a worker begins is never made.
template <class T>
class Soon {
public:
    Soon() = default;
    /// `make` must own what it touches: the `Soon` may be dropped while a worker is at it.
    explicit Soon(std::function<T()> make) : state_(std::make_shared<State>(std::move(make))) {
        if (Workers::exists()) workers().give([state = state_] { state->makeUnlessBegun(); });
    }
    Soon(Soon&& other) noexcept : state_(std::move(other.state_)) {}
    Soon& operator=(Soon&& other) noexcept {
        drop();
        state_ = std::move(other.state_);
        return *this;
    }
    ~Soon() { drop(); }

    explicit operator bool() const { return state_ != nullptr; }

    /// Waits for the worker that is making it, if one is; then the result leaves this `Soon`, which is empty again.
    T take() {
        const std::shared_ptr<State> state = std::move(state_);
        if (!state->makeUnlessBegun()) {
            std::unique_lock lock(state->mutex);
            state->made.wait(lock, [&] { return state->result || state->error; });
        }
        if (state->error) std::rethrow_exception(state->error);
        return std::move(*state->result);
    }

private:
    void drop() {
        if (!state_) return;
        std::lock_guard lock(state_->mutex);
        state_->make = nullptr;
    }

    struct State {
        explicit State(std::function<T()> make) : make(std::move(make)) {}

        /// False if someone else began first.
        bool makeUnlessBegun() {
            std::function<T()> work;
            {
                std::lock_guard lock(mutex);
                if (!make) return false;
                work = std::exchange(make, nullptr);
            }
            std::optional<T> value;
            std::exception_ptr thrown;
            try {
                value = work();
            } catch (...) {
                thrown = std::current_exception();
            }
            {
                std::lock_guard lock(mutex);
                result = std::move(value);
                error = thrown;
            }
            made.notify_all();
            return true;
        }

        std::mutex mutex;
        std::condition_variable made;
        std::function<T()> make;
        std::optional<T> result;
        std::exception_ptr error;
    };
    std::shared_ptr<State> state_;
};

}  // namespace rz
