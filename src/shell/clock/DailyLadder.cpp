/*
 * Decides by calendar date whether a daily reward is due.
 */
#include "shell/clock/DailyLadder.h"

namespace rz {

constexpr std::string_view dayPattern = "yyyy-MM-dd";

bool DailyLadder::offer(DateTime serverNow) const {
    const DateTime today = serverNow.date(), last = DateTime::parse(lastOffered, dayPattern).value_or(DateTime{});
    if (today <= last) return false;
    // Last offered on the 3rd: the 4th keeps the step, the 5th starts over.
    if (today > last.plusDays(1) || day < 0 || day >= days) day = 0;
    lastOffered = today.format(dayPattern);
    return true;
}

}  // namespace rz
