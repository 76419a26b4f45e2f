#pragma once

#include "engine/ui/PictureBox.h"
#include "racing_ui/pit_stop/CableLayout.h"

namespace rz::racing {

inline constexpr Color kidCable = rgb(0xff8a24), parentCable = rgb(0x4fc3ff);

/// A cable's picture, turned to fit its openings. A start piece is a battery and an end piece a lamp.
class CableLook : public Widget {
public:
    CableLook(const ScriptCable& cable, Color color);

    /// Whether the current runs through it.
    void SetCableIsActive(bool active);

private:
    Color color_;
    Ref<PictureBox> glow_, cable_, terminal_;
};

/// The dotted line that shows a child where a cable belongs.
PictureBox& addCableTrace(Widget& parent, Layout place, const ScriptCable& cable);

}  // namespace rz::racing
