/*
 * Stores control bindings as texts in the preferences, one for each player, device and action, and
 * fills them from a table of defaults. Reading and writing share storedKey(), so they cannot
 * disagree about a key.
 */
#include "racing/input/Bindings.h"

#include "engine/content/Table.h"
#include "engine/storage/Prefs.h"

namespace rz::racing {
namespace {

/// One player's defaults, by action name. An action that is left out is unbound.
struct DefaultInputsValues {
    std::map<std::string, std::string> Desktop, Gamepad;
    RZ_FIELDS(Desktop, Gamepad)
};

// Player 1 steering left on the keyboard gives "PP_1_Desktop_Left". Changing a part of this leaves
// bindings stored earlier unread.
std::string storedKey(int player, Device device, Action action) {
    return fmt::format("PP_{}_{}_{}", player, device == Device::Desktop ? "Desktop" : "Pad", actionNames[int(action)]);
}

}  // namespace

std::string binding(int player, Device device, Action action) {
    return prefs().getText(storedKey(player, device, action));
}

void setBinding(int player, Device device, Action action, std::string name) {
    prefs().setText(storedKey(player, device, action), std::move(name));
}

void DefaultInputsParameters() {
    auto defaults = loadTable<std::vector<DefaultInputsValues>>("racing/rules/bindings");
    for (int player = 1; player <= boundPlayers; ++player) {
        for (std::size_t action = 0; action < actionNames.size(); ++action) {
            const std::string name(actionNames[action]);
            // The lookup adds an empty text for an action the table leaves out, so a default of
            // none also overwrites an older binding.
            setBinding(player, Device::Desktop, Action(action), defaults.at(player - 1).Desktop[name]);
            setBinding(player, Device::Pad, Action(action), defaults.at(player - 1).Gamepad[name]);
        }
    }
}

void ensureBindings() {
    // This one key stands for the whole set.
    if (!prefs().has(storedKey(1, Device::Desktop, Action::Left))) DefaultInputsParameters();
}

}  // namespace rz::racing
