#pragma once

#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/input/Keys.h"

// What the window, or a script in its place, feeds into the game. Points are window pixels from the bottom left.
namespace rz::event {

struct Finger {
    enum class Phase { Down, Move, Up } phase;
    Vec2 point;
    int id = 0;
};
/// Two fingers spread by `pixels`, or close when it is negative. The mouse wheel makes these.
struct Pinch {
    Vec2 point;
    float pixels;
};
struct KeyChange {
    Key key;
    bool down;
};
struct Text {
    std::string text;
};
struct PadButtonChange {
    int pad;
    PadButton button;
    bool down;
};
struct PadAxisChange {
    int pad;
    PadAxis axis;
    float value;
};
struct PadPlugged {
    int pad;
    bool plugged;
};
struct Tilt {
    float x;
};
struct FileDropped {
    std::string file;
};

}  // namespace rz::event

namespace rz {
using InputEvent = std::variant<event::Finger, event::Pinch, event::KeyChange, event::Text, event::PadButtonChange,
                                event::PadAxisChange, event::PadPlugged, event::Tilt, event::FileDropped>;
}
