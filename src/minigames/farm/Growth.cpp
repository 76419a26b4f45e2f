/*
 * Turns a slot's growth into one line of text and back, and works out how far it has come.
 */
#include "minigames/farm/Growth.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace rz::farm {
namespace {

std::string phaseName(const Produce& kind, Phase phase) {
    return fmt::format("Item{}_Phase{}", kind.seed + 1, int(phase));
}

std::optional<Phase> phaseNamed(const Produce& kind, std::string_view name) {
    for (const Phase phase : {Phase::Growing, Phase::PastHalfWay, Phase::Ready})
        if (name == phaseName(kind, phase)) return phase;
    return std::nullopt;
}

std::string flagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

std::string Growth::stored() const {
    return join({StartLifeTime.format(isoDateTime), FinishLifeTime.format(isoDateTime), kind->name,
                 phaseName(*kind, currentPhase), flagText(tended), flagText(CanFarm)},
                "#");
}

std::optional<Growth> Growth::fromStored(std::string_view text) {
    const std::vector<std::string> fields = split(text, '#');
    if (fields.size() != 6) return std::nullopt;
    const auto start = DateTime::parse(fields[0], isoDateTime), finish = DateTime::parse(fields[1], isoDateTime);
    const Produce* kind = rules().find(fields[2]);
    // The phase text carries the kind's number, so "Item3_Phase1" is refused for a kind whose seed
    // is 0.
    const std::optional<Phase> phase = kind ? phaseNamed(*kind, fields[3]) : std::nullopt;
    if (!start || !finish || !phase) return std::nullopt;
    const bool ready = fields[5] == flagText(true);
    // A ripe slot counts as tended, whatever the fifth field says.
    return Growth{kind, *start, *finish, *phase, ready || fields[4] == flagText(true), ready};
}

float Growth::grownShare(DateTime now) const {
    // With 9000 seconds to grow and 2250 left this is 0.75. The minimum of 1 prevents a division
    // by zero. Tending lowers what is left but not the divisor, so the share jumps ahead.
    return clamp01(1 - float(secondsLeft(now)) / float(std::max(rules().growthSeconds(*kind), 1)));
}

}  // namespace rz::farm
