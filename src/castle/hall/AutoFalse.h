#pragma once

#include "shell/behaviours/Lifetime.h"

namespace rz::castle {

/// Hides its node a moment after each time it is shown.
class AutoFalse : public OnActive {
public:
    AutoFalse() : OnActive(1.5f) {}
};

}  // namespace rz::castle
