#include "racing/race/RaceTuning.h"

#include "engine/content/Table.h"
#include "engine/core/Math.h"

namespace rz::racing {

float Curve::operator()(float x) const {
    const float place = clamp01(x) * float(values.size() - 1);
    return std::lerp(values.at(std::size_t(place)), values.at(std::size_t(std::ceil(place))), glm::fract(place));
}

const RaceTuning& tuning() {
    static const auto table = loadTable<RaceTuning>("racing/rules/tuning");
    return table;
}

}  // namespace rz::racing
