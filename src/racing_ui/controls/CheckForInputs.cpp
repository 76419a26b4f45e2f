/*
 * Polls keys and pads each frame and turns them into a click on the selected button or one of two
 * signals. At most one of the three happens in a frame, tried in the order validate, pause,
 * power-up. Pad controls for validate and pause are cached by updateInputs, which must run again
 * after their bindings change, while spare keys are checked against the bindings at each press.
 */
#include "racing_ui/controls/CheckForInputs.h"

#include <span>

#include "engine/ui/Interface.h"
#include "shell/audio/ToggleSoundManager.h"

namespace rz::racing {
namespace {

bool spareKeyPressed(Key key) { return input().key(key).pressed && !isBound(Device::Desktop, nameOf(key)); }

bool spareButtonPressed(PadButton button) {
    return input().pad(0)[button].pressed && !isBound(Device::Pad, nameOf(0, button));
}

bool anyPressed(std::span<const PadControl> controls) {
    return std::ranges::any_of(controls, [](const PadControl& control) { return control.button().pressed; });
}

Button* selectedButton() {
    Widget* selected = ui().focus.selected();
    return selected && selected->live() ? dynamic_cast<Button*>(selected) : nullptr;
}

void validate(Button& button) {
    // A mute switch is worked through its own method and gets no click.
    if (auto* mute = button.node().tryGet<ToggleSoundManager>()) return mute->GamePadMuteUnMuteSound();
    if (!button.locked()) button.click();
}

}  // namespace

bool isBound(Device device, std::string_view name) {
    for (int player = 1; player <= boundPlayers; ++player)
        for (std::size_t action = 0; action < actionNames.size(); ++action)
            if (binding(player, device, Action(action)) == name) return true;
    return false;
}

void CheckForInputs::updateInputs() {
    for (int player = 1; player <= boundPlayers; ++player) {
        validate_[player - 1] = PadControl(binding(player, Device::Pad, Action::Validate));
        pause_[player - 1] = PadControl(binding(player, Device::Pad, Action::Pause));
    }
}

void CheckForInputs::update() {
    // SetupInputs turns the focus off while it waits for a new binding, so a P pressed as the
    // answer does not also pause.
    if (!ui().focus.enabled) return;
    // The interface has answered a pad's A by itself.
    const bool validates = anyPressed(validate_) && !input().anyPadPressed(PadButton::A);
    if (Button* button = validates ? selectedButton() : nullptr) return validate(*button);
    if (anyPressed(pause_) || spareKeyPressed(Key::P)) return pausePressed();
    if (spareKeyPressed(Key::Space) || spareButtonPressed(PadButton::X)) powerUpPressed();
}

}  // namespace rz::racing
