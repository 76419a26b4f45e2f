#pragma once

#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/core/Math.h"

namespace rz::bake {

/// Sound while it is being made: a left and a right value for each frame.
using Wave = std::vector<Vec2>;

inline std::size_t framesIn(double seconds) { return std::size_t(std::llround(seconds * sampleRate)); }
inline float gainOf(float decibels) { return std::pow(10.f, decibels / 20); }

/// A two-pole filter. It may be retuned while it runs.
class Filter {
public:
    static constexpr float flat = 0.707f;  ///< the sharpness at which nothing rings

    void tune(float hertz, float sharpness = flat);
    struct Bands {
        Vec2 low, middle, high;
    };
    Bands operator()(Vec2 input);

private:
    float slope_ = 0, damping_ = 1;
    Vec2 middle_, low_;
};

void mixInto(Wave& mix, const Wave& part, float gain = 1, double atSeconds = 0);
/// Takes off the rumble that small loudspeakers cannot play and the top that tires the ear.
void soften(Wave& wave);
/// Adds what rings on after `seconds` to the beginning, so that the end joins it without a seam.
void foldIntoLoop(Wave& wave, double seconds);
/// Ends the wave, with a short fade, where it has died away.
void trimTail(Wave& wave);

/// Both in LUFS, weighted much as ITU-R BS.1770 does. The average leaves the pauses out.
float averageLoudness(const Wave& wave);
float greatestLoudness(const Wave& wave);
/// Changes the level by that much, or by less where the peaks would come near clipping.
void amplifySafely(Wave& wave, float decibels);

}  // namespace rz::bake
