#include "racing/input/PadNames.h"

namespace rz::racing {
namespace {

/// The number of each `PadButton` in a name. The axes are simply counted from 1.
constexpr std::array<int, int(PadButton::Count)> buttonNumbers{16, 17, 18, 19, 10, 15, 9, 11, 12, 13, 14, 5, 6, 7, 8};

}  // namespace

PadControl::PadControl(std::string_view name) {
    for (int pad = 0; pad < padCount; ++pad) {
        for (int i = 0; i < int(PadAxis::Count); ++i)
            if (name == nameOf(pad, PadAxis(i))) axis_ = PadAxis(i);
        for (int i = 0; i < int(PadButton::Count); ++i)
            if (name == nameOf(pad, PadButton(i))) button_ = PadButton(i);
        pad_ = pad;
        if (axis_ || button_) return;
    }
}

float PadControl::value() const {
    if (!axis_) return float(button().held);
    const float raw = input().pad(pad_)[*axis_];
    // The car takes its accelerator only at full scale, and a child seldom squeezes a trigger all the way: a trigger
    // pressed past half-way reads as pressed down.
    const bool trigger = *axis_ == PadAxis::LeftTrigger || *axis_ == PadAxis::RightTrigger;
    return trigger && raw >= 0.5f ? 1.f : raw;
}

Switch PadControl::button() const { return button_ ? input().pad(pad_)[*button_] : Switch{}; }

std::string nameOf(int pad, PadAxis axis) { return fmt::format("Joystick{}Axis{}", pad + 1, int(axis) + 1); }

std::string nameOf(int pad, PadButton button) {
    return fmt::format("Joystick{}Button{}", pad + 1, buttonNumbers[int(button)]);
}

}  // namespace rz::racing
