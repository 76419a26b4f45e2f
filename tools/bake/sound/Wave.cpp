/*
 * Holds the filter, mixing and loudness tools that work on a Wave in place or measure it. Loudness
 * rests on windowPowers, which weights the sound by ear and sums it in overlapping windows; the
 * average and the greatest loudness are both read from those.
 */
#include "bake/sound/Wave.h"

#include <numeric>

namespace rz::bake {
namespace {

constexpr float lowestHertz = 45, highestHertz = 9000;
constexpr float peakCeiling = -3, tailFloor = -46, pauseBelowGreatest = -20;

float peakOf(Vec2 frame) { return std::max(std::abs(frame.x), std::abs(frame.y)); }

float peakOf(const Wave& wave) {
    float peak = 0;
    for (const Vec2& frame : wave) peak = std::max(peak, peakOf(frame));
    return peak;
}

/// The power that the ear perceives in overlapping windows of 0.2 s, about as long as it takes to judge loudness.
std::vector<float> windowPowers(const Wave& wave) {
    constexpr std::size_t hop = sampleRate / 20, hopsPerWindow = 4;
    constexpr float presenceHertz = 1500, presenceLift = 0.58f, rumbleHertz = 60;
    Filter presence, rumble;
    presence.tune(presenceHertz, 0.5f);
    rumble.tune(rumbleHertz);
    // Each frame counts in the four windows that overlap its hop, and the extra entries make room
    // for those that run past the end.
    std::vector<float> powers(wave.size() / hop + hopsPerWindow);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // Whatever is not below presenceHertz is lifted by 0.58, about 4 dB, and then the rumble
        // is removed.
        const Vec2 heard = rumble(wave[i] + (wave[i] - presence(wave[i]).low) * presenceLift).high;
        for (std::size_t window = 0; window < hopsPerWindow; ++window)
            powers[i / hop + window] += glm::dot(heard, heard) / (hop * hopsPerWindow);
    }
    // Silence, an empty wave included, has no finite loudness, so it is refused before the
    // logarithm.
    if (std::ranges::max(powers) == 0) fail("it makes no sound");
    return powers;
}

float loudnessOf(float power) { return 10 * std::log10(power) - 0.691f; }

}  // namespace

void Filter::tune(float hertz, float sharpness) {
    // The tangent grows without bound toward half the sample rate, hence the cap at 0.45.
    slope_ = std::tan(pi * std::min(hertz / sampleRate, 0.45f));
    damping_ = 1 / sharpness;
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
Filter::Bands Filter::operator()(Vec2 input) {
    const Vec2 high = (input - (damping_ + slope_) * middle_ - low_) / (1 + slope_ * (damping_ + slope_));
    const Vec2 middle = slope_ * high + middle_, low = slope_ * middle + low_;
    middle_ = slope_ * high + middle;
    low_ = slope_ * middle + low;
    // With the middle scaled by the damping, the three bands add up to the input.
    return {low, middle * damping_, high};
}

void mixInto(Wave& mix, const Wave& part, float gain, double atSeconds) {
    const std::size_t offset = framesIn(atSeconds);
    mix.resize(std::max(mix.size(), offset + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[offset + i] += part[i] * gain;
}

void soften(Wave& wave) {
    Filter bottom, top;
    bottom.tune(lowestHertz);
    top.tune(highestHertz);
    for (Vec2& frame : wave) frame = top(bottom(frame).high).low;
}

void foldIntoLoop(Wave& wave, double seconds) {
    const std::size_t length = framesIn(seconds);
    // The modulo wraps a tail longer than the loop more than once: with a length of 100, frames
    // 130 and 230 both land on 30.
    for (std::size_t i = length; i < wave.size(); ++i) wave[i % length] += wave[i];
    wave.resize(length);
}

void trimTail(Wave& wave) {
    const float floor = peakOf(wave) * gainOf(tailFloor);
    while (!wave.empty() && peakOf(wave.back()) < floor) wave.pop_back();
    const std::size_t fade = wave.size() / 8;
    for (std::size_t i = 0; i < fade; ++i) wave[wave.size() - 1 - i] *= float(i) / float(fade);
}

float averageLoudness(const Wave& wave) {
    std::vector<float> powers = windowPowers(wave);
    const float pause = loudnessOf(std::ranges::max(powers)) + pauseBelowGreatest;
    // The loudest window always passes its own threshold, so at least one is left to divide by.
    std::erase_if(powers, [&](float power) { return loudnessOf(power) < pause; });
    return loudnessOf(std::accumulate(powers.begin(), powers.end(), 0.f) / float(powers.size()));
}

float greatestLoudness(const Wave& wave) { return loudnessOf(std::ranges::max(windowPowers(wave))); }

void amplifySafely(Wave& wave, float decibels) {
    // With a peak of 0.5, a wish for 6 dB (a gain of 2) is held to 0.708 / 0.5, about 1.42.
    const float gain = std::min(gainOf(decibels), gainOf(peakCeiling) / peakOf(wave));
    for (Vec2& frame : wave) frame *= gain;
}

}  // namespace rz::bake
