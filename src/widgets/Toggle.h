#pragma once

#include "widgets/Button.h"

namespace rz {

/// A button that stays on or off. `addCheckBox`, `addSwitch` and `addChoice` give it a look; a look of one's own is
/// set in `showState`.
class Toggle : public Button {
public:
    Toggle() { sound = "sound/toggle"; }

    /// Only for a change that the player makes.
    std::function<void(bool on)> onChange;
    std::function<void(bool on)> showState;

    bool isOn() const { return on_; }
    void setOn(bool on);
    void click() override;

    /// Of these, at most one is on from now on, and the player cannot switch that one off.
    static void group(const std::vector<Ref<Toggle>>& toggles);

private:
    void start() override { setOn(on_); }

    std::vector<Ref<Toggle>> group_;
    bool on_ = false;
};

/// A box to tick, with its text to the right.
Toggle& addCheckBox(Widget& parent, std::string name, Layout place, std::string text);
Toggle& addSwitch(Widget& parent, std::string name, Layout place);
/// A button that lights up in its colour while it is on, as for tabs.
Toggle& addChoice(Widget& parent, Layout place, ButtonLook look);

}  // namespace rz
