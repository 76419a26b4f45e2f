/*
 * Checks which reminders arrive how many days after a visit and what analytics events leave in
 * their local file. MobileNotif schedules the reminders; deliveredAfter() moves the wall clock and
 * reads the notifications through a new object, as a later run would.
 */
#include <gmock/gmock.h>

#include "device/analytics/Analytics.h"
#include "shell/notices/AnalyticsEvents.h"
#include "shell/notices/MobileNotif.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Notices : public EngineTest {
protected:
    void visitStartScene() {
        scene().make<MobileNotif>("Notifications");
        frames(1);
    }
    /// "channel: title" of what a run that starts so many days later finds delivered.
    std::vector<std::string> deliveredAfter(int days) {
        frames(1);
        // The clock moves on from where the last call left it, so the steps 0, 1, 2 and 9 of the
        // first test look at days 0, 1, 3 and 12.
        wallClock().advance(double(days * DateTime::secondsPerDay));
        const Notifications laterRun;
        std::vector<std::string> delivered;
        for (const auto& entry : laterRun.entries())
            if (entry.status == NotificationStatus::Delivered) delivered.push_back(entry.channel + ": " + entry.title);
        return delivered;
    }
};

TEST_F(Notices, ANewInstallIsRemindedOnRegisteredChannelsOnly) {
    visitStartScene();
    EXPECT_THAT(deliveredAfter(0), IsEmpty());
    EXPECT_THAT(deliveredAfter(1), ElementsAre(StartsWith("channel_id: Segera register")));
    EXPECT_THAT(deliveredAfter(2), ElementsAre(StartsWith("channel_id: Ssst...")));
    EXPECT_THAT(deliveredAfter(9), ElementsAre(StartsWith("channel_id4: Hadiah"), StartsWith("channel_id: Hadiah")));
}

TEST_F(Notices, RegisteringLeavesOneReminder) {
    visitStartScene();
    // Cancelling comes first, so that it removes the start scene's reminders and not the two that
    // are scheduled next.
    MobileNotif::instance->CancelNotification();
    MobileNotif::instance->ReminderNotificationRegistered();
    MobileNotif::instance->NotifHadiah2();
    EXPECT_THAT(deliveredAfter(3), ElementsAre(StartsWith("channel_id: Playing & Bonding")));
    EXPECT_THAT(deliveredAfter(30), ElementsAre(StartsWith("channel_id4: Hanya sampai")));
}

TEST_F(Notices, AnalyticsEventsAreLinesOfALocalFile) {
    AnalyticsEvents::SendLoginEvent();
    AnalyticsEvents::SendLevelUp(7, "Mimi");
    const std::string lines = *readFile(profile / analytics::fileName);
    // The match stops before the value of the time, which differs from run to run. The second
    // event is matched with the line break before it, which shows that it has a line of its own.
    EXPECT_THAT(lines, StartsWith(R"({"event":"af_login","time")"));
    EXPECT_THAT(lines, HasSubstr("\n"
                                 R"({"event":"af_level_achieved","values":{"af_name":"Mimi","af_level":"7"})"));
}

}  // namespace
}  // namespace rz
