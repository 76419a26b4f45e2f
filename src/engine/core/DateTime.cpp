/*
 * Converts between calendar fields, text and a count of seconds since the start of the year 1.
 * Every value is built through `plusSeconds`, which keeps the count between 0 and `lastSecond`.
 * Parsing and formatting share one table of pattern letters, and parsing checks itself by
 * formatting the result again.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "engine/core/Text.h"

namespace rz {
namespace {

using namespace std::chrono;

constexpr sys_days firstDay = year{1} / 1 / 1;
// 31 December 9999, 23:59:59.
constexpr std::int64_t lastSecond = (sys_days{year{10000} / 1 / 1} - firstDay).count() * DateTime::secondsPerDay - 1;

struct PatternField {
    std::string_view letters;
    int DateTime::Parts::*part;
};
constexpr PatternField patternFields[]{{"yyyy", &DateTime::Parts::year}, {"MM", &DateTime::Parts::month},
                                       {"dd", &DateTime::Parts::day},    {"HH", &DateTime::Parts::hour},
                                       {"mm", &DateTime::Parts::minute}, {"ss", &DateTime::Parts::second}};

}  // namespace

std::optional<DateTime> DateTime::from(Parts p) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(p.year, 1, 9999) || !within(p.month, 1, 12) || !within(p.day, 1, 31)) return std::nullopt;
    if (!within(p.hour, 0, 23) || !within(p.minute, 0, 59) || !within(p.second, 0, 59)) return std::nullopt;
    const year_month_day day = year{p.year} / p.month / p.day;
    // The ranges above let 30 February through; the calendar check stops it here.
    if (!day.ok()) return std::nullopt;
    return DateTime{}
        .plusDays(int((sys_days{day} - firstDay).count()))
        .plusSeconds(p.hour * 3600 + p.minute * 60 + p.second);
}

std::optional<DateTime> DateTime::parse(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    Parts parts;
    // A field that the pattern lacks keeps its default, so "HH:mm" gives a time on 1 January of
    // the year 1. Unreadable digits become -1, which `from` refuses.
    for (const auto& [letters, part] : patternFields)
        if (const auto at = pattern.find(letters); at != pattern.npos)
            parts.*part = parseInt(text.substr(at, letters.size())).value_or(-1);
    const auto parsed = from(parts);
    // Formatting again catches what the fields do not show, such as a different separator.
    return parsed && parsed->format(pattern) == text ? parsed : std::nullopt;
}

DateTime::Parts DateTime::parts() const {
    // The count is never negative, so division rounds down: 90061 is 1 day and 3661 seconds, which
    // is 2 January, 01:01:01.
    const year_month_day day{firstDay + days{seconds_ / secondsPerDay}};
    const int time = int(seconds_ % secondsPerDay);
    return {int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())), time / 3600, time / 60 % 60,
            time % 60};
}

std::string DateTime::format(std::string_view pattern) const {
    const Parts values = parts();
    std::string text(pattern);
    // Values are padded to the width of their letters, so month 3 fills MM as 03. Digits put in
    // early cannot match later letters.
    for (const auto& [letters, part] : patternFields)
        text = replaced(text, letters, fmt::format("{:0{}}", values.*part, letters.size()));
    return text;
}

DateTime DateTime::plusSeconds(std::int64_t seconds) const {
    DateTime later;
    // Clamping the step, not the sum, means that even a huge step cannot overflow.
    later.seconds_ = seconds_ + std::clamp(seconds, -seconds_, lastSecond - seconds_);
    return later;
}

}  // namespace rz
