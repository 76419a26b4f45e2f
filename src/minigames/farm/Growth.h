#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "minigames/farm/FarmRules.h"

namespace rz::farm {

/// Each kind goes through three. Stored, they are named by kind as well: "Item3_Phase1" is freshly sown wheat.
enum class Phase { Growing = 1, PastHalfWay, Ready };

/// What an occupied slot holds, and keeps in the stored settings.
struct Growth {
    const Produce* kind = nullptr;
    DateTime StartLifeTime, FinishLifeTime;
    Phase currentPhase = Phase::Growing;
    bool tended = false;  ///< watered, or fed
    bool CanFarm = false;

    /// Six fields joined by "#".
    std::string stored() const;
    /// Empty for a damaged value.
    static std::optional<Growth> fromStored(std::string_view text);

    int nominalSeconds() const { return kind->nominalMinutes * 60; }
    int secondsLeft(DateTime now) const { return int(std::max<std::int64_t>(FinishLifeTime - now, 0)); }
    /// How much of the time that it really takes is over, 0 to 1.
    float grownShare(DateTime now) const;
    void shorten(HourMinute by) { FinishLifeTime = FinishLifeTime.plusSeconds(-by.seconds()); }
};

}  // namespace rz::farm
