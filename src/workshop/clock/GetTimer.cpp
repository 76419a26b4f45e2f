/*
 * Locks or unlocks a button by a daily time window and counts down on its label. Each round
 * fetches the time, sets the lock, counts down to the next edge and fetches again, so the local
 * countdown never opens or closes the window by itself.
 */
#include "workshop/clock/GetTimer.h"

#include "engine/core/Time.h"
#include "shell/clock/TimeManager.h"

namespace rz::workshop {
namespace {

constexpr std::string_view timePattern = "HH:mm:ss";

/// That time on the earliest day, so that times of day compare and subtract.
DateTime timeOfDay(std::string_view text) {
    const auto time = DateTime::parse(text, timePattern);
    if (!time) fail("\"{}\" is not a time of day like 08:00:00", text);
    return *time;
}

}  // namespace

// Both times must lie on one day, start before end, as they are compared without a date.
GetTimer::GetTimer(Button& timerButton, std::string_view StartTime, std::string_view EndTime)
    : timerButton_(timerButton), eventStartTime_(timeOfDay(StartTime)), eventEndTime_(timeOfDay(EndTime)) {}

void GetTimer::CheckTime() {
    // Ends the earlier loop, so two never write to the same label.
    stopRoutines();
    run(followWindow());
}

Routine GetTimer::followWindow() {
    while (true) {
        log::info("==> Checking the time");
        timerButton_->label->setText("Checking the time");
        co_await TimeManager::sharedInstance->getTime();
        const DateTime now = timeOfDay(TimeManager::sharedInstance->getCurrentTimeNow());
        log::info("==> Time check complete!");

        // Both edges count as inside the window.
        timerButton_->setLocked(now < eventStartTime_ || now > eventEndTime_);
        if (now < eventStartTime_)
            co_await countDown("Starting Soon : ", eventStartTime_ - now);
        else if (now <= eventEndTime_)
            co_await countDown("Event Started! Time Remaining : ", eventEndTime_ - now);
        else
            break;
        log::info("==> Validating time to make sure no speed hack!");
    }
    timerButton_->label->setText("Event is over, comeback tomorrow");
}

Routine GetTimer::countDown(std::string caption, std::int64_t seconds) {
    // The window includes its last second. Waiting that one out spares asking the server on every frame of it.
    for (double left = double(std::max<std::int64_t>(seconds, 1)); left > 0; left -= deltaTime()) {
        // With 90 seconds left this shows 00:01:30. With 0 the loop still lasts one second, but
        // the minimum keeps the text at 00:00:00.
        timerButton_->label->setText(caption +
                                     DateTime().plusSeconds(std::min(std::int64_t(left), seconds)).format(timePattern));
        co_await nextFrame();
    }
}

}  // namespace rz::workshop
