#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rz {

/// A date and time as a wall clock shows it, to the second and without a zone. The default is the earliest one,
/// 1 January of the year 1.
class DateTime {
public:
    static constexpr std::int64_t secondsPerDay = 24 * 60 * 60;

    struct Parts {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    DateTime() = default;
    /// Empty for a day or time that does not exist.
    static std::optional<DateTime> from(Parts parts);
    /// A pattern is made of yyyy, MM, dd, HH, mm and ss; every other character stands for itself.
    static std::optional<DateTime> parse(std::string_view text, std::string_view pattern);

    Parts parts() const;
    std::string format(std::string_view pattern) const;

    /// Midnight of the same day.
    DateTime date() const { return DateTime{}.plusSeconds(seconds_ - seconds_ % secondsPerDay); }
    /// Stays within the years 1 to 9999.
    DateTime plusSeconds(std::int64_t seconds) const;
    DateTime plusDays(int days) const { return plusSeconds(days * secondsPerDay); }

    /// Seconds from `earlier` to this.
    std::int64_t operator-(DateTime earlier) const { return seconds_ - earlier.seconds_; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t seconds_ = 0;
};

inline constexpr std::string_view isoDateTime = "yyyy-MM-ddTHH:mm:ss";

}  // namespace rz
