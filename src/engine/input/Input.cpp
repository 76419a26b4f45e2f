/*
 * Turns queued events into a state of keys, pads and fingers that holds for one frame.
 * `beginFrame` first clears what lasted only for the previous frame, then applies events in order
 * until one returns false. That event and those behind it stay queued for the next frame. The
 * wheel's two fingers, the pointer and the key tilt follow last, since they build on the updated
 * state.
 */
#include "engine/input/Input.h"

#include "engine/render/Screen.h"

namespace rz {
namespace {

void age(Switch& state) { state.pressed = state.released = false; }

/// A switch changes at most once a frame, so that the quickest tap is still seen held.
bool flip(Switch& state, bool down) {
    // No change, as with a repeating key: the event counts as handled.
    if (state.held == down) return true;
    if (state.pressed || state.released) return false;
    state = {.pressed = down, .held = down, .released = !down};
    return true;
}

void moveTo(Touch& touch, Vec2 position) {
    touch.delta += position - touch.position;
    touch.position = position;
}

Touch newTouch(int id, Vec2 position, bool ofWheel) {
    return {{.pressed = true, .held = true}, id, position, {}, position, ofWheel};
}

}  // namespace

bool Input::anyPadPressed(PadButton button) const {
    return std::ranges::any_of(pads_, [&](const Pad& pad) { return pad[button].pressed; });
}

void Input::beginFrame(float realSeconds) {
    // Fingers lifted in the last frame go before new events are read, so that a waiting press with
    // the same id can come in.
    std::erase_if(touches_, [](const Touch& touch) { return touch.released; });
    for (Touch& touch : touches_) {
        age(touch);
        touch.delta = {};
    }
    std::ranges::for_each(keys_, age);
    for (Pad& pad : pads_) std::ranges::for_each(pad.buttons, age);
    keystrokes_.clear();

    // An event leaves the queue only once applied. With a press and a release of one key queued,
    // the release waits a frame, and later events wait with it to keep their order.
    while (!queue_.empty() && std::visit([this](const auto& event) { return apply(event); }, queue_.front()))
        queue_.pop_front();
    advancePinch();

    // The pointer stays with the finger it began with; a second one does not take over halfway.
    const auto first = std::ranges::find_if(touches_, [this](const Touch& touch) {
        // A lifted finger is still listed for this frame, so the pointer gets to show `released`.
        // In the next one nothing matches, and only its position is kept.
        return pointer_.held ? touch.id == pointer_.id : touch.pressed && !touch.ofWheel;
    });
    pointer_ = first != touches_.end() ? *first : Touch{.position = pointer_.position};

    constexpr float fullTilt = 0.6f, tiltPerSecond = 4;
    // Both keys together cancel out. From level, full tilt takes 0.6 / 4 = 0.15 seconds. While
    // typing, `key` reads as untouched and the tilt returns to 0.
    keyTilt_ = moveToward(keyTilt_, fullTilt * float(key(tiltRightKey).held - key(tiltLeftKey).held),
                          tiltPerSecond * realSeconds);
}

bool Input::apply(const event::Finger& finger) {
    const Vec2 position = finger.point - screen().area().min;
    const auto touch = std::ranges::find(touches_, finger.id, &Touch::id);
    if (finger.phase == event::Finger::Phase::Down) {
        // If the finger was lifted in this frame, its new press waits until the old entry is gone;
        // a second press of a finger still down is dropped.
        if (touch != touches_.end()) return !touch->released;
        touches_.push_back(newTouch(finger.id, position, false));
    } else if (touch != touches_.end() && touch->held) {
        if (touch->pressed) return false;  // the press is seen where it landed
        moveTo(*touch, position);
        if (finger.phase == event::Finger::Phase::Up) flip(*touch, false);
    } else if (touches_.empty()) {
        pointer_.position = position;  // the mouse hovers
    }
    return true;
}

bool Input::apply(const event::Pinch& pinch) {
    // Only adds to what is left to do; `advancePinch` plays it out over the coming frames. Closing
    // by 100 puts the fingers 2 * (60 + 50) = 220 apart, to end at 120.
    pinchLeft_ += pinch.pixels;
    if (std::ranges::any_of(touches_, &Touch::ofWheel)) return true;
    // Far enough apart that closing them never makes them cross.
    const Vec2 center = pinch.point - screen().area().min, reach{60 + std::max(0.f, -pinchLeft_ / 2), 0};
    touches_.push_back(newTouch(-1, center - reach, true));
    touches_.push_back(newTouch(-2, center + reach, true));
    return true;
}

void Input::advancePinch() {
    constexpr float pixelsAFrame = 20, closest = 10;
    const auto left = std::ranges::find_if(touches_, &Touch::ofWheel);
    // The fingers rest for the frame in which they land, so the press is seen at its starting
    // place.
    if (left == touches_.end() || left->pressed) return;
    // The two wheel fingers are added one after the other and lifted together, so the right one
    // directly follows the left.
    Touch& right = left[1];
    const float step = std::clamp(pinchLeft_, -pixelsAFrame, pixelsAFrame);
    // A spread of 50 runs as 20, 20 and 10, and the frame after that lifts both fingers. Closing
    // nearer than 10 pixels also ends it and drops the rest.
    if (step == 0 || right.position.x - left->position.x + step < closest) {
        flip(*left, false);
        flip(right, false);
        pinchLeft_ = 0;
        return;
    }
    pinchLeft_ -= step;
    moveTo(*left, left->position - Vec2(step / 2, 0));
    moveTo(right, right.position + Vec2(step / 2, 0));
}

bool Input::apply(const event::KeyChange& change) {
    if (change.key == Key::None) return true;
    if (!flip(keys_[int(change.key)], change.down)) return false;
    // Comes after `flip`, so that a press that has to wait isn't recorded twice. A repeat of a
    // held key passes and is recorded again.
    if (change.down) keystrokes_.emplace_back(change.key);
    return true;
}

bool Input::apply(const event::Text& text) {
    keystrokes_.emplace_back(text.text);
    return true;
}

bool Input::apply(const event::PadButtonChange& change) {
    return flip(pads_.at(change.pad).buttons[int(change.button)], change.down);
}

bool Input::apply(const event::PadAxisChange& change) {
    pads_.at(change.pad).axes[int(change.axis)] = change.value;
    return true;
}

bool Input::apply(const event::PadPlugged& change) {
    // Replaces the whole pad, so no button stays held and no axis stays tilted after it is
    // unplugged.
    pads_.at(change.pad) = {.plugged = change.plugged};
    return true;
}

bool Input::apply(const event::Tilt& tilt) {
    // From the first reading on, `tilt()` ignores the keys.
    accelerometer_ = tilt.x;
    return true;
}

bool Input::apply(const event::FileDropped& drop) {
    // Listeners run right here, within `beginFrame`, when `pointer()` still describes the previous
    // frame.
    fileDropped(drop.file);
    return true;
}

}  // namespace rz
