/*
 * Turns one player's stored bindings into the `Controls` of a step. The constructor looks them up
 * once, so a changed binding counts only after a new object is built, as `UpdateCarInputs` does.
 * Each `read` polls keys and pad afresh, and either can give a command.
 */
#include "racing/car/CarControls.h"

#include "racing/input/Bindings.h"

namespace rz::racing {
namespace {

constexpr float steeringThreshold = 0.4f, throttleThreshold = 0.5f;

}  // namespace

BoundControls::BoundControls(int player) {
    const struct {
        Action action;
        Key& key;
        PadControl& pad;
    } bound[]{{Action::Left, key_Left, Input_Left},
              {Action::Right, key_Right, Input_Right},
              {Action::Acceleration, key_Up, Input_Accelerator},
              {Action::Break, key_Down, Input_Break},
              {Action::Respawn, key_Respawn, Respawn}};
    for (const auto& [action, key, pad] : bound) {
        key = keyNamed(binding(player, Device::Desktop, action));
        pad = PadControl(binding(player, Device::Pad, action));
    }
}

Controls BoundControls::keys() const {
    const auto held = [](Key key) { return key != Key::None && input().key(key).held; };
    return {held(key_Up), held(key_Down), held(key_Left), held(key_Right), held(key_Respawn)};
}

bool BoundControls::steersWithKeyAndStick() const {
    return (keys().left || keys().right) && (Input_Left.value() != 0 || Input_Right.value() != 0);
}

Controls BoundControls::pad() const {
    // Two actions on one axis take a half of it each.
    const bool sharedThrottle = Input_Accelerator == Input_Break;
    // On a shared axis left is the negative half, so -0.5 becomes 0.5 and passes the threshold.
    const float leftSign = Input_Left == Input_Right ? -1 : 1;
    // On a shared axis -0.6 drives, 0.6 brakes and 0.4 does neither. On separate ones the
    // accelerator must be pressed to the full 1, while any push brakes.
    return {.forward = sharedThrottle ? Input_Accelerator.value() < -throttleThreshold : Input_Accelerator.value() >= 1,
            .backward = Input_Break.value() > (sharedThrottle ? throttleThreshold : 0),
            .left = Input_Left.value() * leftSign >= steeringThreshold,
            .right = Input_Right.value() >= steeringThreshold,
            .respawn = Respawn.button().held};
}

}  // namespace rz::racing
