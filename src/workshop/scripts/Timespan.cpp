/*
 * Counts down to a date and keeps a running total between runs. At start the stored total is read,
 * the deadline parsed and a repeating call to count set up; count takes the time left off the
 * total and renews the text. onDestroy writes the total back.
 */
#include "workshop/scripts/Timespan.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"

namespace rz::workshop {
namespace {

constexpr std::string_view ticksKey = "TimeRun";
constexpr std::int64_t ticksPerSecond = 10'000'000;

// Text with anything after the digits gives 0: for "12x" the parse stops before the end. Empty
// text or too large a number also gives 0, as ticks is then left untouched.
std::int64_t storedTicks() {
    const std::string text = prefs().getText(ticksKey);
    std::int64_t ticks = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, ticks).ptr == end ? ticks : 0;
}

std::string twoDigits(std::int64_t number) { return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number)); }

}  // namespace

int timespan::years() const {
    constexpr double secondsPerYear = 365.25 * DateTime::secondsPerDay;
    return int(std::floor(double(wallClock().now() - DateTime::from({year, month}).value()) / secondsPerYear));
}

void timespan::start() {
    ticks_ = storedTicks();
    log::info("{}", wallClock().now().format("yyyy-MM-dd HH:mm:ss"));
    log::info("{}", years());
    const DateTime deadline = DateTime::parse(detlen, "MM-dd-yyyy").value();
    every(updateFrequency, [this, deadline] { count(deadline); });
}

void timespan::count(DateTime deadline) {
    const std::int64_t left = deadline - wallClock().now();
    // A date a year off fills the counter within the hour; it then stays where it is.
    if (std::int64_t sum = 0; !__builtin_sub_overflow(*ticks_, left * ticksPerSecond, &sum)) ticks_ = sum;
    // With 90061 seconds left this reads 01:01:01:01.
    timeLeft_ = fmt::format("{}:{}:{}:{}", twoDigits(left / DateTime::secondsPerDay), twoDigits(left / 3600 % 24),
                            twoDigits(left / 60 % 60), twoDigits(left % 60));
    log::debug("{}", timeLeft_);
}

void timespan::onDestroy() {
    // Empty until start has run, so a component destroyed earlier leaves the stored total alone.
    if (!ticks_) return;
    prefs().setText(ticksKey, std::to_string(*ticks_));
    prefs().flush();
}

}  // namespace rz::workshop
