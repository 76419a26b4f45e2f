#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace rz::workshop {

/// Tries out date arithmetic: an age in years, a countdown, and a counter of ticks that is kept between runs.
class timespan : public Component {
public:
    /// The date counted down to, as MM-dd-yyyy.
    std::string detlen;
    float updateFrequency = 0.1f;
    /// The age counts from the first day of this month.
    int month = 1, year = 1;

    int years() const;
    /// Days, hours, minutes and seconds, as last printed.
    const std::string& timeLeft() const { return timeLeft_; }

private:
    void start() override;
    void onDestroy() override;
    void count(DateTime deadline);

    std::optional<std::int64_t> ticks_;
    std::string timeLeft_;
};

}  // namespace rz::workshop
