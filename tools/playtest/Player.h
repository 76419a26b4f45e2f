#pragma once

#include "app/Game.h"

namespace rz::playtest {

/// Plays one run of the game through the queue that the window feeds, on virtual time.
class Player {
public:
    Player(const EngineOptions& options, bool inWindow);

    Game game;
    /// Called before every frame while it is set: a driver that works the controls.
    std::function<void()> beforeFrame;

    /// Throws when an exception ended a routine or a handler in it. `present` replaces the usual drawing, if any.
    void frame(const std::function<void()>& present = {});
    void frames(int count);
    void wait(double seconds) { frames(framesIn(seconds)); }
    /// False when the time ran out first.
    bool waitUntil(const std::function<bool()>& condition, double seconds);
    static int framesIn(double seconds) { return int(std::lround(seconds * framesPerSecond)); }

    // One finger, at window pixels from the bottom left.
    void press(Vec2 point);
    void move(Vec2 to, double seconds);
    void release();
    void tap(Vec2 point);

    /// A key by its name, or a pad's button or axis: "pad:a", "pad2:start", "pad:-leftx", "pad:righttrigger".
    void setControl(const std::string& name, bool down);
    void holdControl(const std::string& name, double seconds);

private:
    Vec2 finger_;
    int exceptionsSeen_;
};

}  // namespace rz::playtest
