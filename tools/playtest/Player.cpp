/*
 * Turns fingers, keys and pads into input events, and steps the game by fixed frames so that it
 * can answer them. Every call that takes time ends up in frame(), which lets the driver act,
 * settles the engine, advances it and then looks for escaped exceptions. The finger's last
 * position is kept between calls, so press, move and release have to come in that order.
 */
#include "playtest/Player.h"

#include "engine/core/Text.h"

namespace rz::playtest {
namespace {

using Phase = event::Finger::Phase;

// Button names are tried before axis names. A leading minus picks the negative end of an axis:
// "-leftx" gives -1 when down, and back to zero when let go.
InputEvent padEvent(int pad, std::string_view control, bool down) {
    if (const auto button = padButtonNamed(control)) return event::PadButtonChange{pad, *button, down};
    const bool negative = control.starts_with('-');
    const auto axis = padAxisNamed(control.substr(negative));
    if (!axis) fail("a pad has no \"{}\"", control);
    return event::PadAxisChange{pad, *axis, float(down) * (negative ? -1 : 1)};
}

}  // namespace

Player::Player(const EngineOptions& options, bool inWindow) : game(options), exceptionsSeen_(log::escapedCount()) {
    if (inWindow) application().window.open("Radezir Rizu Dovu (playtest)", false, false);
}

void Player::frame(const std::function<void()>& present) {
    if (beforeFrame) beforeFrame();
    game.engine.settle();
    // A window shows every frame; without one, only those that a step looks at are drawn.
    std::function<void()> draw = present;
    if (!draw && application().window.visible()) draw = [] { graphics().present(); };
    game.engine.frame(1.f / framesPerSecond, draw);
    // The stored count is renewed in the same step as the comparison, so an escaped exception
    // fails one frame and not every later one.
    if (std::exchange(exceptionsSeen_, log::escapedCount()) != log::escapedCount())
        fail("an exception ended a routine or a handler; the log names it");
}

void Player::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

bool Player::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once more after the last. With 3 frames
    // allowed it is tested four times, and with none it is still tested once.
    for (int left = framesIn(seconds); !condition(); frame())
        if (left-- <= 0) return false;
    return true;
}

void Player::press(Vec2 point) {
    input().feed(event::Finger{Phase::Down, finger_ = point});
    frames(2);
}

void Player::move(Vec2 to, double seconds) {
    // Copied first, because the loop overwrites finger_ at each step. The last step has a ratio of
    // 1 and so lands on the target: 100 pixels in 4 steps stop at 25, 50, 75 and 100.
    const Vec2 from = finger_;
    const int steps = std::max(1, framesIn(seconds));
    for (int step = 1; step <= steps; ++step) {
        input().feed(event::Finger{Phase::Move, finger_ = glm::mix(from, to, float(step) / float(steps))});
        frame();
    }
}

void Player::release() {
    input().feed(event::Finger{Phase::Up, finger_});
    frames(2);
}

void Player::tap(Vec2 point) {
    press(point);
    release();
}

void Player::setControl(const std::string& name, bool down) {
    if (const auto parts = split(name, ':'); parts.size() == 2 && (parts[0] == "pad" || parts[0] == "pad2")) {
        const int pad = parts[0] == "pad2";
        // A pad is plugged in by its first press, ahead of the button or axis event; letting go
        // never plugs one in.
        if (down && !input().pad(pad).plugged) input().feed(event::PadPlugged{pad, true});
        return input().feed(padEvent(pad, parts[1], down));
    }
    if (keyNamed(name) == Key::None) fail("there is no key \"{}\"", name);
    input().feed(event::KeyChange{keyNamed(name), down});
}

void Player::holdControl(const std::string& name, double seconds) {
    setControl(name, true);
    // At least two frames pass between down and up, even for a hold of zero seconds.
    frames(std::max(2, framesIn(seconds)));
    setControl(name, false);
    frames(2);
}

}  // namespace rz::playtest
