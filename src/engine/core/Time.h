#pragma once

#include <atomic>
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Service.h"

namespace rz {

inline constexpr int framesPerSecond = 60;
inline constexpr float physicsStep = 0.02f;

/// Time as the frames count it. "Real" time ignores the time scale.
class GameTime : public Service<GameTime> {
public:
    /// 1 is normal speed and 0 a pause.
    float scale = 1;

    /// Length of this frame; during a physics step, of that step.
    float delta() const { return inPhysicsStep_ ? physicsStep : delta_; }
    float realDelta() const { return realDelta_; }
    double now() const { return now_; }
    double realNow() const { return realNow_; }
    long frame() const { return frame_; }
    /// How far this frame lies between the last physics step (0) and the next (1).
    float stepFraction() const { return float(unstepped_ / physicsStep); }

    void beginFrame(float realSeconds);
    /// True while this frame still owes a physics step, which then counts as begun.
    bool beginPhysicsStep();

private:
    float delta_ = 0, realDelta_ = 0;
    double now_ = 0, realNow_ = 0, unstepped_ = 0;
    long frame_ = 0;
    bool inPhysicsStep_ = false;
};

inline GameTime& gameTime() { return GameTime::current(); }
inline float deltaTime() { return gameTime().delta(); }

/// The device's local date and time. Any thread may read it.
class WallClock : public Service<WallClock> {
public:
    /// With a `start` the clock is virtual and moves only with `advance`; without, it is the system's.
    explicit WallClock(std::optional<DateTime> start = {}) : start_(start) {}

    DateTime now() const;
    void advance(double seconds) { elapsed_ += seconds; }

private:
    std::optional<DateTime> start_;
    std::atomic<double> elapsed_ = 0;
};

inline WallClock& wallClock() { return WallClock::current(); }

}  // namespace rz
