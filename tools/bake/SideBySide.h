#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace rz::bake {

/// Calls `work`, which must not throw, for every item, on as many threads as there are cores.
void sideBySide(auto& items, auto work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
        workers.emplace_back([&] {
            for (std::size_t at; (at = next++) < items.size();) work(items[at]);
        });
    for (std::thread& worker : workers) worker.join();
}

}  // namespace rz::bake
