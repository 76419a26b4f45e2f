/*
 * Checks the game's clock against time that the test moves by hand, and the parser of HTTP dates.
 */
#include "shell/backend/Fetch.h"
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
    // Held as a Ref because the second clock does not outlive the frames that follow, and the Ref
    // then tests false.
    const Ref<TimeManager> second = scene().make<TimeManager>("Clock", 1.f);

    pass(9);
    EXPECT_FALSE(second);
    // The clock shows the time of its last refresh, every 10 seconds: still the start after 9,
    // 09:00:10 after 11, and 09:00:20 after 21, even offline.
    EXPECT_EQ(clock.getCurrentTimeNow(), "09:00:00");
    pass(2);
    EXPECT_EQ(clock.getCurrentTimeNow(), "09:00:10");
    http().setOnline(false);
    pass(10);
    EXPECT_EQ(clock.getCurrentTimeNow(), "09:00:20");
}

TEST(HttpDate, IsReadOrRefused) {
    EXPECT_EQ(backend::parseHttpDate("Sat, 26 Dec 2026 18:05:09 GMT"), DateTime::from({2026, 12, 26, 18, 5, 9}));
    for (const char* bad : {"", "Sat, 26 Des 2026 18:05:09 GMT", "Sat, 26 Dec 2026 18:05:09 WIB"})
        EXPECT_FALSE(backend::parseHttpDate(bad)) << bad;
}

}  // namespace
}  // namespace rz
