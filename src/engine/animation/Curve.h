#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Fields.h"

namespace rz {

/// A value over time or any other input, through keys given as (input, value) in rising order. Before the first key
/// and after the last it holds still.
struct Curve {
    std::vector<Vec2> keys;
    Ease between = Ease::Linear;
    RZ_FIELDS(keys)

    float operator()(float input) const {
        if (keys.empty()) return 0;
        const auto next = std::ranges::find_if(keys, [&](Vec2 key) { return key.x > input; });
        if (next == keys.begin()) return next->y;
        if (next == keys.end()) return keys.back().y;
        return glm::mix(next[-1].y, next->y, eased(between, (input - next[-1].x) / (next->x - next[-1].x)));
    }
};

}  // namespace rz
