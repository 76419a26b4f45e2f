#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace rz {

/// The rule of the seven-day reward, worked on two fields of a world's save record. The caller saves.
struct DailyLadder {
    static constexpr int days = 7;

    std::string& lastOffered;  ///< yyyy-MM-dd; empty before the first time
    int& day;                  ///< the step that is claimed next, from 0

    /// Whether a reward is due on the server's date. If so, that date is used up, claimed or not, and `day` is a
    /// valid step: the first again when a day was missed.
    bool offer(DateTime serverNow) const;
    /// After a claim. The seventh step is followed by the first.
    void climb() const { day = (day + 1) % days; }
};

}  // namespace rz
