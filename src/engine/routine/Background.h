#pragma once

#include <future>
#include <list>

#include "engine/core/Service.h"
#include "engine/routine/Future.h"

namespace rz {

/// Runs slow work off the main thread and hands the result to a later frame. Each job has a thread of its own, so that
/// a slow one holds up no other; what the frame itself will block for is a `Soon` on the `Workers` instead.
class Background : public Service<Background> {
public:
    /// `work` must own what it touches. If it throws, that is logged and the result is a default one.
    template <class Work>
    auto run(Work work) {
        using T = decltype(work());
        const Future<T> result;
        jobs_.push_back(std::async(std::launch::async, [work = std::move(work), result]() mutable -> Delivery {
            T value{};
            guarded([&] { value = work(); });
            return [result, value = std::move(value)]() mutable { result.resolve(std::move(value)); };
        }));
        return result;
    }

    /// Resolves the futures whose work is done.
    void deliver();
    /// Blocks until all work is done, so that a played test sees each result on the same frame in every run.
    void settle();

private:
    using Delivery = std::function<void()>;
    std::list<std::future<Delivery>> jobs_;
};

inline Background& background() { return Background::current(); }

}  // namespace rz
