#pragma once

#include "engine/core/DateTime.h"
#include "widgets/Button.h"

namespace rz::workshop {

/// Keeps a button usable only inside a daily window of time, and counts down on its caption. Needs a `TimeManager`.
class GetTimer : public Component {
public:
    /// The times are like "08:00:00".
    GetTimer(Button& timerButton, std::string_view StartTime, std::string_view EndTime);

    /// Reads a fresh time and goes on from there.
    void CheckTime();

private:
    void start() override { CheckTime(); }

    Routine followWindow();
    Routine countDown(std::string caption, std::int64_t seconds);

    Ref<Button> timerButton_;
    DateTime eventStartTime_, eventEndTime_;
};

}  // namespace rz::workshop
