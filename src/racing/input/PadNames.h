#pragma once

#include <string>
#include <string_view>

#include "engine/input/Input.h"

// Stored bindings name a pad's controls by number: "Joystick1Axis6", "Joystick2Button9".
namespace rz::racing {

/// The control that such a name stands for. An empty or unknown name gives one that is never touched.
class PadControl {
public:
    PadControl() = default;
    explicit PadControl(std::string_view name);

    /// An axis as it stands, but a trigger past half-way as 1; a button as 0 or 1.
    float value() const;
    /// A button in this frame. An axis reads as untouched.
    Switch button() const;

    bool operator==(const PadControl&) const = default;

private:
    int pad_ = 0;
    std::optional<PadAxis> axis_;
    std::optional<PadButton> button_;
};

/// Pads count from 0 here.
std::string nameOf(int pad, PadAxis axis);
std::string nameOf(int pad, PadButton button);

}  // namespace rz::racing
