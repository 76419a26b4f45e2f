#pragma once

#include "engine/scene/Component.h"

namespace rz::castle {

/// Hides its node a moment after each time it is shown.
class AutoFalse : public Component {
public:
    explicit AutoFalse(float lifetime = 1.5f) : lifetime_(lifetime) {}

private:
    void onEnable() override {
        after(lifetime_, [this] { hide(); });
    }

    float lifetime_;
};

}  // namespace rz::castle
