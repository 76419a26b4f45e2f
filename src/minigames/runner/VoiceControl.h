#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace rz::runner {

/// How loud the child is. W stands for talking and Space for a shout, also beside a microphone: one that is muted
/// or too faint cannot be told from a quiet room.
class VoiceControl : public Component {
public:
    /// The pet runs from the first of these loudnesses, and jumps above the second.
    static constexpr int runLoudness = 8, jumpLoudness = 10, shoutLoudness = 20;

    /// 0 for silence, 100 for a full-scale peak.
    int MicLoudness = 0;
    float MicLoudnessinDecibels() const;

    /// 100 times the largest square, halves going to the even number.
    static int loudnessOf(std::span<const float> samples);
    void StopMicrophone();
    /// These stop the recording, and give the largest square of a whole clip, as it is or in decibels.
    float FloatLinearOfClip(std::span<const float> clip);
    float DecibelsOfClip(std::span<const float> clip);

private:
    void awake() override;
    void onEnable() override { startMicrophone(); }
    void onDisable() override { StopMicrophone(); }
    void update() override;
    void startMicrophone();
};

}  // namespace rz::runner
