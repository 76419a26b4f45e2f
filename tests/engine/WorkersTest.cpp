#include <atomic>
#include <future>

#include <gtest/gtest.h>

#include "engine/routine/Workers.h"

namespace rz {
namespace {

TEST(Soon, IsMadeOnceWhetherAWorkerOrTheOneWhoAsksGetsThereFirst) {
    for (const bool withWorkers : {false, true}) {
        std::optional<Workers> workers;
        if (withWorkers) workers.emplace();
        std::atomic<int> made = 0;
        std::vector<Soon<int>> soons;
        for (int i = 0; i < 50; ++i) soons.emplace_back([&made, i] { return ++made, i * i; });
        for (int i = 0; i < 50; ++i) EXPECT_EQ(soons[i].take(), i * i);
        EXPECT_EQ(made, 50);
        EXPECT_FALSE(soons.front());
    }
}

TEST(Soon, WaitsForTheWorkerThatHasBegun) {
    Workers workers;
    std::promise<void> begun, finish;
    Soon<std::string> soon([&] {
        begun.set_value();
        finish.get_future().wait();
        return std::string("ready");
    });
    begun.get_future().wait();
    auto taken = std::async(std::launch::async, [&] { return soon.take(); });
    EXPECT_EQ(taken.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    finish.set_value();
    EXPECT_EQ(taken.get(), "ready");
}

TEST(Soon, PassesOnWhatTheWorkThrew) {
    Workers workers;
    Soon<int> soon([]() -> int { throw std::runtime_error("no pixels"); });
    EXPECT_THROW(soon.take(), std::runtime_error);
}

TEST(Soon, OneDroppedBeforeAnyWorkerBeginsIsNeverMade) {
    std::atomic<bool> made = false;
    {
        Workers workers;
        std::promise<void> finish;
        // More than there are workers, and each holds one up, so that the last soon waits in line as it is dropped.
        std::vector<Soon<int>> busy;
        for (std::shared_future<void> held = finish.get_future().share(); busy.size() < 8;)
            busy.emplace_back([held] { return held.wait(), 0; });
        Soon<int>([&] { return made = true, 1; });
        finish.set_value();
    }
    EXPECT_FALSE(made);
}

// A picture may be dropped while a worker decodes it, or outlive the engine's workers before any began it.
TEST(Soon, OutlivesItsWorkersAndIsFinishedByOneWhenDroppedMidWay) {
    std::atomic<bool> finished = false;
    std::optional<Soon<int>> waiting;
    {
        // The promises outlive the workers, which still wait on them as they end.
        std::promise<void> begun, finish;
        const std::shared_future<void> held = finish.get_future().share();
        Workers workers;
        std::vector<Soon<int>> busy;
        busy.emplace_back([&] { return begun.set_value(), held.wait(), finished = true, 1; });
        begun.get_future().wait();
        busy.clear();
        while (busy.size() < 8) busy.emplace_back([held] { return held.wait(), 0; });
        waiting.emplace([] { return 2; });
        finish.set_value();
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(waiting->take(), 2);
}

}  // namespace
}  // namespace rz
