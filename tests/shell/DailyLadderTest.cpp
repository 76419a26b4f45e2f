/*
 * Checks on which dates the daily ladder makes an offer and which day it then stands on.
 */
#include <gtest/gtest.h>

#include "shell/clock/DailyLadder.h"

namespace rz {

TEST(DailyLadder, OffersOnceADayAndStartsAgainAfterAMissedOne) {
    // Each row is judged on 2021-03-02. A last offer the day before keeps day 3, an older one
    // starts again at 0, and the same or a later date gives no offer. Day 99 and an unreadable
    // date also start again.
    const struct {
        const char* last;
        int day;
        bool offered;
        int dayAfter;
    } cases[] = {{"", 4, true, 0},
                 {"2021-03-01", 3, true, 3},
                 {"2021-02-28", 3, true, 0},
                 {"2021-03-02", 3, false, 3},
                 {"2021-03-09", 3, false, 3},
                 {"2021-03-01", 99, true, 0},
                 {"damaged", 3, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        std::string last = c.last;
        int day = c.day;
        const DailyLadder ladder{last, day};
        // Asked first, because an offer made here would change `last` and `day` and upset the
        // checks below.
        EXPECT_FALSE(ladder.offer(DateTime{})) << "without a server date";
        EXPECT_EQ(ladder.offer(*DateTime::from({2021, 3, 2, 23, 59})), c.offered);
        EXPECT_EQ(day, c.dayAfter);
        EXPECT_EQ(last, c.offered ? "2021-03-02" : c.last);
    }
}

}  // namespace rz
