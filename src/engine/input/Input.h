#pragma once

#include <array>
#include <deque>

#include "engine/core/Service.h"
#include "engine/core/Signal.h"
#include "engine/input/InputEvent.h"

namespace rz {

/// A key, button or finger in this frame. `pressed` and `released` last one frame and never fall in the same one.
struct Switch {
    bool pressed = false, held = false, released = false;
};

/// Points are screen pixels from the bottom left.
struct Touch : Switch {
    int id = 0;
    Vec2 position, delta, start;
    bool ofWheel = false;  ///< one of the two fingers that the mouse wheel stands for
};

struct Pad {
    bool plugged = false;
    std::array<Switch, int(PadButton::Count)> buttons;
    std::array<float, int(PadAxis::Count)> axes{};

    const Switch& operator[](PadButton button) const { return buttons[int(button)]; }
    float operator[](PadAxis axis) const { return axes[int(axis)]; }
};

/// The state of the controls, fixed for the length of a frame.
class Input : public Service<Input> {
public:
    /// Every finger on the screen, oldest first, including those lifted in this frame.
    const std::vector<Touch>& touches() const { return touches_; }
    /// The first finger or the mouse. It keeps its last position. See also `ui().holdsPointer()`.
    const Touch& pointer() const { return pointer_; }

    /// Reads as untouched while a text field has the keyboard.
    Switch key(Key key) const { return typing_ ? Switch{} : keys_[int(key)]; }
    const Pad& pad(int index) const { return pads_.at(index); }
    bool anyPadPressed(PadButton button) const;

    /// Sideways tilt in g, positive to the right. Without an accelerometer, these two keys tilt.
    static constexpr Key tiltLeftKey = Key::Q, tiltRightKey = Key::E;
    float tilt() const { return accelerometer_.value_or(keyTilt_); }
    bool hasAccelerometer() const { return accelerometer_.has_value(); }

    Signal<std::string> fileDropped;

    /// What was typed in this frame, in order, with repeats of a held key.
    using Keystroke = std::variant<Key, std::string>;
    const std::vector<Keystroke>& keystrokes() const { return keystrokes_; }
    /// Whether a text field has the keyboard in this frame.
    void setTyping(bool typing) { typing_ = typing; }
    bool typing() const { return typing_; }

    void feed(InputEvent event) { queue_.push_back(std::move(event)); }
    void beginFrame(float realSeconds);

private:
    // Each returns false for an event that has to wait for the next frame.
    bool apply(const event::Finger& finger);
    bool apply(const event::Pinch& pinch);
    bool apply(const event::KeyChange& change);
    bool apply(const event::Text& text);
    bool apply(const event::PadButtonChange& change);
    bool apply(const event::PadAxisChange& change);
    bool apply(const event::PadPlugged& change);
    bool apply(const event::Tilt& tilt);
    bool apply(const event::FileDropped& drop);
    void advancePinch();

    std::deque<InputEvent> queue_;
    std::vector<Touch> touches_;
    Touch pointer_;
    float pinchLeft_ = 0;
    std::array<Switch, int(Key::Count)> keys_;
    std::vector<Keystroke> keystrokes_;
    std::array<Pad, padCount> pads_;
    std::optional<float> accelerometer_;
    float keyTilt_ = 0;
    bool typing_ = false;
};

inline Input& input() { return Input::current(); }

}  // namespace rz
