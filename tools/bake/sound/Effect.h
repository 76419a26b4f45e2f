#pragma once

#include "bake/sound/Wave.h"
#include "engine/core/Json.h"

namespace rz::bake {

/// A frequency that glides evenly through its points over a tone's length. One number is a steady one.
struct Glide {
    std::vector<float> hertz;

    void readJson(const Json& json);
    float at(float progress) const;
};

/// One strand of an effect: either `notes` on an `instrument`, or a synthesised `wave`. Times are seconds.
struct EffectLayer {
    float at = 0;
    /// Decibels against the effect's other layers, which all start equally loud.
    float level = 0;

    std::string instrument, notes;
    float step = 0.08f, room = 0.3f;

    /// "sine", "triangle", "square", "saw" or "noise".
    std::string wave;
    Glide pitch{{440}};
    float length = 0.2f, attack = 0.004f;
    /// How long before its end the tone begins to die away; by default it does so from the start.
    std::optional<float> fade;
    /// Each a rate and a depth: in semitones for the vibrato, from 0 to 1 for the tremolo.
    Vec2 vibrato, tremolo;
    std::optional<Glide> lowpass;
    /// Resonances side by side. Two or three on a saw make a vowel.
    std::vector<Glide> bands;
    float sharpness = 2;

    /// The tone comes `repeat` times, each `rise` semitones above the last; `scatter` (semitones) makes it irregular.
    int repeat = 1;
    float every = 0.1f, rise = 0, scatter = 0;

    RZ_FIELDS(at, level, instrument, notes, step, room, wave, pitch, length, attack, fade, vibrato, tremolo, lowpass,
              bands, sharpness, repeat, every, rise, scatter)
};

struct Effect {
    /// Decibels against the standard loudness of effects.
    float level = 0;
    /// The length in seconds, for an effect that is played as a loop.
    std::optional<float> loop;
    std::vector<EffectLayer> layers;
    RZ_FIELDS(level, loop, layers)

    Wave render() const;
};

}  // namespace rz::bake
