#pragma once

#include <array>

#include "racing/input/Bindings.h"
#include "racing/input/PadNames.h"
#include "widgets/Button.h"

namespace rz::racing {

/// Whether some action of either player is on the key or pad control of that name.
bool isBound(Device device, std::string_view name);

/// Watches for the keys and pad buttons that work menus rather than the car.
class CheckForInputs : public Component {
public:
    static inline Ref<CheckForInputs> instance;

    /// P, or either pad's pause button.
    Signal<> pausePressed;
    /// Space or the first pad's X, unless they have been given to an action.
    Signal<> powerUpPressed;

    /// Reads the stored bindings again.
    void updateInputs();

private:
    using PerPlayer = std::array<PadControl, boundPlayers>;

    void awake() override { instance = this; }
    void start() override { updateInputs(); }
    void update() override;

    PerPlayer validate_, pause_;
};

}  // namespace rz::racing
