/*
 * Turns the microphone and two keys into one loudness, renewed at each update as the larger of
 * both. Recording follows the component being enabled and the application having focus.
 */
#include "minigames/runner/VoiceControl.h"

#include "engine/audio/Microphone.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace rz::runner {
namespace {

constexpr int sampleWindow = 128, bufferSeconds = 999;

float peakSquare(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, sample * sample);
    return peak;
}

// A level of 0 gives minus infinity, and 100 gives 40.
float decibels(float level) { return 20 * std::log10(level); }

int loudnessHeard() {
    // Early in a recording there is no full window yet: position 100 gives -29, and so 0. Position
    // 500 reads samples 371 to 498.
    const int from = microphone().position() - (sampleWindow + 1);
    return from < 0 ? 0 : VoiceControl::loudnessOf(microphone().read(from, sampleWindow));
}

int loudnessOfKeys() {
    if (input().key(Key::Space).held) return VoiceControl::shoutLoudness;
    // This is 9, enough to run but not to jump.
    return input().key(Key::W).held ? VoiceControl::runLoudness + 1 : 0;
}

}  // namespace

// A peak of 0.3 gives 9, and 0.4 gives 16.
int VoiceControl::loudnessOf(std::span<const float> samples) { return int(std::nearbyint(100 * peakSquare(samples))); }

float VoiceControl::MicLoudnessinDecibels() const { return decibels(float(MicLoudness)); }

float VoiceControl::FloatLinearOfClip(std::span<const float> clip) {
    StopMicrophone();
    return peakSquare(clip);
}

float VoiceControl::DecibelsOfClip(std::span<const float> clip) { return decibels(FloatLinearOfClip(clip)); }

void VoiceControl::awake() {
    application().focusChanged.connect(*this, [this](bool focused) {
        if (!focused)
            StopMicrophone();
        else if (live())
            startMicrophone();
    });
}

void VoiceControl::startMicrophone() {
    if (!microphone().recording()) microphone().start(bufferSeconds);
}

void VoiceControl::StopMicrophone() { microphone().stop(); }

void VoiceControl::update() { MicLoudness = std::max(loudnessHeard(), loudnessOfKeys()); }

}  // namespace rz::runner
