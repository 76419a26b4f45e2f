#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace rz {

struct Fiber;

namespace detail {

struct PromiseBase {
    /// At its end a task hands control straight back to the one that awaited it.
    struct ResumeCaller {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) noexcept {
            return ended.promise().caller;
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { exception = std::current_exception(); }

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr exception;
};

template <class T>
struct Result {
    void return_value(T returned) { value = std::move(returned); }
    T take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct Result<void> {
    void return_void() {}
    void take() {}
};

}  // namespace detail

/// A coroutine that gives a `T`. It does nothing until a component starts it or another task awaits it.
///
/// It outlives the call that made it, so it takes its arguments by value (`std::string`, `Ref<Node>`), and a
/// capturing lambda is never one.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase, detail::Result<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
        handle_.promise().fiber = caller.promise().fiber;
        handle_.promise().caller = caller;
        return handle_;
    }
    T await_resume() {
        if (handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
        return handle_.promise().take();
    }

private:
    friend class Scheduler;
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

using Routine = Task<void>;

}  // namespace rz
