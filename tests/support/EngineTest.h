/*
 * Gives each test its own temporary profile and an engine that moves only when frames() steps it,
 * so waiting takes no real time.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/storage/TempFolder.h"

namespace rz {

/// An engine with an empty scene and an empty profile, on virtual time.
class EngineTest : public testing::Test {
protected:
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.settle();
            engine.frame(1.f / framesPerSecond);
        }
    }
    // Rounds to the nearest whole frame.
    void pass(float seconds) { frames(int(std::lround(seconds * framesPerSecond))); }
    Node& scene() { return world().scene(); }

    void TearDown() override { EXPECT_EQ(log::escapedCount() - escapedBefore_, expectedExceptions); }

    TempFolder profile;
    Engine engine{{.profile = profile.path(), .virtualClock = DateTime::from({2026, 1, 5, 9})}};
    int expectedExceptions = 0;

private:
    // Declared after the engine, so TearDown counts only exceptions that escape once the engine is
    // built.
    int escapedBefore_ = log::escapedCount();
};

}  // namespace rz
