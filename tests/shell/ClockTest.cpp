#include "shell/clock/TimeManager.h"
#include "support/EngineTest.h"
#include "support/FakeHost.h"

namespace rz {
namespace {

using ClockTest = EngineTest;

TEST_F(ClockTest, FollowsTheDeviceAtEachRefreshWhateverTheServerSays) {
    FakeHost host;
    host.answer("/server_time", {"01-01-1999 00:00:00"});
    settings().set("backend.host", host.url());
    const TimeManager& clock = scene().make<TimeManager>("Clock", 10.f);
    const Ref<TimeManager> second = scene().make<TimeManager>("Clock", 1.f);

    pass(9);
    EXPECT_FALSE(second);
    EXPECT_EQ(clock.getCurrentTimeNow(), "09:00:00");
    pass(2);
    EXPECT_EQ(clock.getCurrentTimeNow(), "09:00:10");
    http().setOnline(false);
    pass(10);
    EXPECT_EQ(clock.getCurrentTimeNow(), "09:00:20");
}

}  // namespace
}  // namespace rz
