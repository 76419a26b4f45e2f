/*
 * Renders a sound effect from its layers. Each layer is either a phrase played on an instrument or
 * a tone built from an oscillator, an envelope and filters, and each is levelled by its own
 * loudness before it joins the mix. The mix is then softened, folded into a loop or trimmed, and
 * brought to the standard loudness last.
 */
#include "bake/sound/Effect.h"

#include "bake/sound/Instrument.h"
#include "bake/sound/Notation.h"
#include "engine/core/Random.h"

namespace rz::bake {
namespace {

constexpr float standardLoudness = -16;
/// Time for the filters to fall silent after a tone.
constexpr double ringSeconds = 0.05;

// An octave of 12 semitones gives 2, and -12 gives 0.5.
float ratioOf(float semitones) { return std::exp2(semitones / octave); }
float sineAt(double turns) { return float(std::sin(2 * pi * (turns - std::floor(turns)))); }

/// A saw with its jump rounded over two samples, which keeps it from aliasing.
float sawAt(double turns, float turnsPerSample) {
    const float phase = float(turns - std::floor(turns));
    // Within one sample of the jump a squared correction pulls the wave to the middle: at phase 0
    // it is -1 + 1 = 0, and just before phase 1 it nears 1 - 1 = 0.
    const float after = std::max(0.f, 1 - phase / turnsPerSample);
    const float before = std::max(0.f, 1 - (1 - phase) / turnsPerSample);
    return 2 * phase - 1 + after * after - before * before;
}

float oscillate(std::string_view wave, double turns, float turnsPerSample, Random& random) {
    if (wave == "sine") return sineAt(turns);
    if (wave == "noise") return random.uniform(-1, 1);
    if (wave == "saw") return sawAt(turns, turnsPerSample);
    // Two saws half a turn apart cancel each other's slope, which leaves -1 in the first half and
    // 1 in the second, with both jumps rounded.
    if (wave == "square") return sawAt(turns, turnsPerSample) - sawAt(turns + 0.5, turnsPerSample);
    if (wave == "triangle") return std::asin(sineAt(turns)) * 2 / pi;
    fail("a layer needs an instrument, or a wave that is sine, triangle, square, saw or noise");
}

float envelopeAt(const EffectLayer& layer, float time) {
    // A length of 0 counts as passed at once, so nothing is divided by zero.
    const auto ramp = [](float elapsed, float length) { return elapsed < length ? elapsed / length : 1; };
    // With a length of 0.2 and a fade of 0.05 the tone stays full until 0.15. The square below
    // makes the fall steep at first: halfway through the fade a quarter is left.
    const float left = ramp(layer.length - time, layer.fade.value_or(layer.length - layer.attack));
    // The quarter turn back starts the tremolo at its loudest; a depth of 0.5 then swings between
    // 1 and 0.5.
    const float tremolo = 1 - layer.tremolo.y * (1 + sineAt(time * layer.tremolo.x - 0.25)) / 2;
    return ramp(time, layer.attack) * left * left * tremolo;
}

Wave rawTone(const EffectLayer& layer, float transposition, Random& random) {
    Wave tone(framesIn(layer.length));
    double turns = 0;
    for (std::size_t i = 0; i < tone.size(); ++i) {
        const float time = float(i) / sampleRate;
        const float vibrato = ratioOf(layer.vibrato.y * sineAt(time * layer.vibrato.x));
        const float turnsPerSample = layer.pitch.at(time / layer.length) * transposition * vibrato / sampleRate;
        tone[i] = Vec2(oscillate(layer.wave, turns, turnsPerSample, random) * envelopeAt(layer, time));
        // The phase is summed sample by sample because the pitch moves; time multiplied by the
        // current pitch would make it jump.
        turns += turnsPerSample;
    }
    return tone;
}

void filter(Wave& tone, const EffectLayer& layer, float transposition) {
    tone.resize(tone.size() + framesIn(ringSeconds));
    Filter lowpass;
    std::vector<Filter> bands(layer.bands.size());
    for (std::size_t i = 0; i < tone.size(); ++i) {
        // Progress passes 1 in the added tail, where the glides hold their last frequency.
        const float progress = float(i) / sampleRate / layer.length;
        // With bands, the tone is heard through them alone. They move with the transposition,
        // while the lowpass does not.
        Vec2 frame = bands.empty() ? tone[i] : Vec2();
        for (std::size_t band = 0; band < bands.size(); ++band) {
            bands[band].tune(layer.bands[band].at(progress) * transposition, layer.sharpness);
            frame += bands[band](tone[i]).middle;
        }
        if (layer.lowpass) lowpass.tune(layer.lowpass->at(progress));
        tone[i] = layer.lowpass ? lowpass(frame).low : frame;
    }
}

Wave synthesise(const EffectLayer& layer) {
    // The fixed seed repeats the same noise and scatter whenever the layer is rendered.
    Random random(1);
    Wave wave;
    for (int i = 0; i < layer.repeat; ++i) {
        const float transposition = ratioOf(float(i) * layer.rise + random.uniform(-layer.scatter, layer.scatter));
        // The first tone stays at 0, so no tone starts before the layer does. With tones 0.1
        // apart, the second falls between 0.07 and 0.13.
        const float lateness = i > 0 && layer.scatter > 0 ? random.uniform(-0.3f, 0.3f) : 0;
        Wave tone = rawTone(layer, transposition, random);
        filter(tone, layer, transposition);
        mixInto(wave, tone, 1, (float(i) + lateness) * layer.every);
    }
    return wave;
}

Wave playPhrase(const EffectLayer& layer) {
    const Instrument instrument(layer.instrument);
    std::vector<Note> notes;
    // Each key is let go after 95 percent of its length, a little before the next step begins.
    for (const auto& [word, start, length] : readSteps(layer.notes).marks)
        notes.push_back({instrument.keyFor(word), start * layer.step, length * layer.step * 0.95});
    Wave wave = instrument.play(notes, 0, layer.room);
    // Effects are baked to one channel, so they are measured as that.
    for (Vec2& frame : wave) frame = Vec2((frame.x + frame.y) / 2);
    return wave;
}

}  // namespace

void Glide::readJson(const Json& json) {
    hertz = json.isNumber() ? std::vector{float(json.number())} : fromJson<std::vector<float>>(json);
    if (hertz.empty() || std::ranges::min(hertz) <= 0) fail("expected frequencies above 0");
}

float Glide::at(float progress) const {
    // The points are spread evenly and joined by equal ratios: 200 and 800 give 400 halfway. This
    // needs frequencies above 0, which reading ensures. At progress 1 both indices are the last
    // point, so nothing past the end is read.
    const float place = clamp01(progress) * float(hertz.size() - 1);
    const float from = hertz[std::size_t(place)], to = hertz[std::size_t(std::ceil(place))];
    return from * std::pow(to / from, glm::fract(place));
}

Wave Effect::render() const {
    Wave mix;
    for (const EffectLayer& layer : layers) {
        const Wave part = layer.instrument.empty() ? synthesise(layer) : playPhrase(layer);
        mixInto(mix, part, gainOf(layer.level - greatestLoudness(part)), layer.at);
    }
    soften(mix);
    loop ? foldIntoLoop(mix, *loop) : trimTail(mix);
    // Loudness is measured here because softening and folding or trimming have changed the mix.
    amplifySafely(mix, standardLoudness + level - greatestLoudness(mix));
    return mix;
}

}  // namespace rz::bake
