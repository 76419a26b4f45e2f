#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace rz {

/// Which clip an animator plays for which values of its parameters.
struct StateMachine {
    /// Holds when the parameter has this value; a set flag or trigger is 1. Parameters start at 0.
    struct Condition {
        std::string parameter;
        int value = 0;
        RZ_FIELDS(parameter, value)
    };
    struct Transition {
        std::vector<std::string> from;  ///< empty for any state
        std::string to;
        std::vector<Condition> when;
        RZ_FIELDS(from, to, when)
    };

    std::string start;
    /// The first one that holds decides the state.
    std::vector<Transition> transitions;
    RZ_FIELDS(start, transitions)
};

}  // namespace rz
