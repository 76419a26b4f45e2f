#pragma once

#include "racing/input/PadNames.h"

namespace rz::racing {

/// What a driver asks of the car in one physics step.
struct Controls {
    bool forward = false, backward = false, left = false, right = false, respawn = false;

    Controls operator|(const Controls& other) const {
        return {forward || other.forward, backward || other.backward, left || other.left, right || other.right,
                respawn || other.respawn};
    }
};

/// One player's keys and pad, as the stored bindings have them.
class BoundControls {
public:
    BoundControls() = default;
    explicit BoundControls(int player);

    Controls read() const { return keys() | pad(); }
    bool steersWithKeyAndStick() const;

private:
    Controls keys() const;
    Controls pad() const;

    Key key_Left{}, key_Right{}, key_Up{}, key_Down{}, key_Respawn{};
    PadControl Input_Left, Input_Right, Input_Accelerator, Input_Break, Respawn;
};

}  // namespace rz::racing
