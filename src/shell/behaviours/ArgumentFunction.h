#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace rz {

/// Switches several objects on or off together, for a button to call.
class ArgumentFunction : public Component {
public:
    explicit ArgumentFunction(std::vector<Ref<Node>> targets) : targets_(std::move(targets)) {}

    void SetActiveOn() const { setAll(true); }
    void SetActiveOff() const { setAll(false); }

private:
    void setAll(bool active) const {
        for (const Ref<Node>& target : targets_) target->setActive(active);
    }

    std::vector<Ref<Node>> targets_;
};

}  // namespace rz
