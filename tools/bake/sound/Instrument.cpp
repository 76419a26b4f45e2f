/*
 * Plays notes through FluidSynth and returns the sound as a wave. A name is turned into a bank and
 * a program once, when the instrument is made. Each call to play then builds its own synthesiser,
 * turns the notes into strikes and releases in order of time, and renders the stretch between one
 * event and the next, so nothing rings over from an earlier call.
 */
#include "bake/sound/Instrument.h"

#include <map>
#include <mutex>

#include <fluidsynth.h>

#include "bake/sound/Notation.h"
#include "engine/core/Text.h"

namespace rz::bake {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
// FluidSynth keeps drum kits in bank 128. Controllers 10 and 91 are MIDI's pan and reverb send.
constexpr int drumBank = 128, channel = 0, panControl = 10, reverbControl = 91;
constexpr double ringSeconds = 2.5;

using Numbers = std::map<std::string_view, int>;

// Programs count from 0, as MIDI sends them, so the flute is 73 where lists that count from 1 have
// 74.
const Numbers programs{
    {"piano", 0},          {"electric-piano", 4}, {"harpsichord", 6},      {"clavinet", 7},
    {"celesta", 8},        {"glockenspiel", 9},   {"music-box", 10},       {"vibraphone", 11},
    {"marimba", 12},       {"xylophone", 13},     {"bells", 14},           {"organ", 16},
    {"accordion", 21},     {"harmonica", 22},     {"nylon-guitar", 24},    {"steel-guitar", 25},
    {"jazz-guitar", 26},   {"clean-guitar", 27},  {"muted-guitar", 28},    {"rock-guitar", 29},
    {"upright-bass", 32},  {"finger-bass", 33},   {"slap-bass", 36},       {"synth-bass", 38},
    {"violin", 40},        {"cello", 42},         {"tremolo-strings", 44}, {"pizzicato", 45},
    {"harp", 46},          {"timpani", 47},       {"strings", 48},         {"choir", 52},
    {"oohs", 53},          {"trumpet", 56},       {"trombone", 57},        {"tuba", 58},
    {"muted-trumpet", 59}, {"horn", 60},          {"brass", 61},           {"synth-brass", 62},
    {"saxophone", 65},     {"oboe", 68},          {"bassoon", 70},         {"clarinet", 71},
    {"flute", 73},         {"recorder", 74},      {"pan-flute", 75},       {"whistle", 78},
    {"ocarina", 79},       {"square-lead", 80},   {"saw-lead", 81},        {"warm-pad", 89},
    {"polysynth", 90},     {"crystal", 98},       {"banjo", 105},          {"kalimba", 108},
    {"steel-drums", 114},  {"woodblock", 115},    {"taiko", 116},          {"birds", 123},
    {"applause", 126},
};
const Numbers kits{{"drums", 0}, {"electronic-drums", 25}, {"brushes", 40}};
// On a kit the key picks the drum instead of a pitch.
const Numbers drums{
    {"kick", 36},    {"rim", 37},   {"snare", 38},  {"clap", 39},     {"hat", 42},    {"floor", 43},
    {"pedal", 44},   {"open", 46},  {"tom", 47},    {"crash", 49},    {"ride", 51},   {"tamb", 54},
    {"cowbell", 56}, {"bongo", 60}, {"bongo2", 61}, {"conga", 63},    {"conga2", 64}, {"shake", 70},
    {"clave", 75},   {"block", 76}, {"block2", 77}, {"triangle", 81},
};

int lookUp(const Numbers& numbers, std::string_view name) {
    if (const auto found = numbers.find(name); found != numbers.end()) return found->second;
    std::vector<std::string> known;
    for (const auto& entry : numbers) known.emplace_back(entry.first);
    fail("\"{}\" is not one of {}", name, join(known, ", "));
}

class Synthesiser {
public:
    Synthesiser(int bank, int program) {
        // FluidSynth sets up shared tables on first use, unguarded.
        static std::mutex creating;
        // The lock is held until the font is loaded and the program chosen; rendering runs outside
        // it, so instruments can play side by side.
        const std::scoped_lock lock(creating);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", sampleRate);
        // Decoding the whole font would take seconds.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        fluid_settings_setnum(settings_.get(), "synth.reverb.width", 1);
        synth_.reset(new_fluid_synth(settings_.get()));
        // The last argument leaves the channels' presets alone, since the program is selected by
        // hand just below.
        const int font = fluid_synth_sfload(get(), soundFont, false);
        if (font == FLUID_FAILED) fail("{} is missing: run tools/setup", soundFont);
        fluid_synth_program_select(get(), channel, font, bank, program);
    }

    fluid_synth_t* get() const { return synth_.get(); }

    void strike(int key, int velocity) const {
        // A key that no sample covers starts no voice and would pass as silence. The count of
        // voices before and after the strike tells the two apart.
        const int sounding = fluid_synth_get_active_voice_count(get());
        fluid_synth_noteon(get(), channel, key, velocity);
        if (fluid_synth_get_active_voice_count(get()) <= sounding) fail("key {} is out of its instrument's range", key);
    }

    void renderUntil(Wave& wave, double seconds) const {
        const std::size_t done = wave.size();
        // Times count from the start of the wave, so rounding does not add up over many events.
        // Events at the same moment need no new frames, and stopping here keeps the index below
        // inside the wave.
        if (framesIn(seconds) <= done) return;
        wave.resize(framesIn(seconds));
        // Left and right are written in turns into the same frames: both start at the first new
        // frame, right one float later, and each steps by two.
        fluid_synth_write_float(get(), int(wave.size() - done), &wave[done], 0, 2, &wave[done], 1, 2);
    }

private:
    // Members are destroyed in reverse order, so the settings must stand before the synthesiser
    // that uses them.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
};

}  // namespace

// The bank must be set before the program, because isDrumKit reads it: "drums" gives bank 128 and
// program 0, "flute" gives bank 0 and program 73. The order of the members in the class decides
// this.
Instrument::Instrument(std::string_view name)
    : bank_(kits.contains(name) ? drumBank : 0), program_(lookUp(isDrumKit() ? kits : programs, name)) {}

int Instrument::keyFor(std::string_view word) const { return isDrumKit() ? lookUp(drums, word) : keyOf(word); }

Wave Instrument::play(const std::vector<Note>& notes, float pan, float room) const {
    struct Event {
        // The order of the fields is the order of sorting. At equal times velocity 0 comes first,
        // so a key is let go before it is struck again.
        double time;
        int velocity, key;  // velocity 0 lets the key go
        auto operator<=>(const Event&) const = default;
    };
    std::vector<Event> events;
    for (const Note& note : notes) {
        // A note's velocity must be above 0, or its strike would count as a second release.
        events.push_back({note.start, note.velocity, note.key});
        events.push_back({note.start + note.length, 0, note.key});
    }
    std::ranges::sort(events);

    const Synthesiser synth(bank_, program_);
    // MIDI controllers run from 0 to 127: a pan of -1 gives 1, the middle 64 and the right 127.
    fluid_synth_cc(synth.get(), channel, panControl, int(64 + 63 * pan));
    fluid_synth_cc(synth.get(), channel, reverbControl, int(127 * room));
    Wave wave;
    std::map<int, int> timesHeld;
    for (const auto& [time, velocity, key] : events) {
        // The sound up to an event has to be rendered before the event is sent, as FluidSynth
        // applies it to whatever is rendered next.
        synth.renderUntil(wave, time);
        // Key 60 held from 0 to 1 and again from 0.5 to 1.5 counts 1, 2, 1, 0, so it is released
        // at 1.5.
        timesHeld[key] += velocity > 0 ? 1 : -1;
        if (velocity > 0) synth.strike(key, velocity);
        // Where a key is struck again while it rings, the end of the first note must not cut the second short.
        if (timesHeld[key] == 0) fluid_synth_noteoff(synth.get(), channel, key);
    }
    // The wave runs on past the last release so that notes can die away. Without any notes this
    // gives 2.5 seconds of silence.
    synth.renderUntil(wave, double(wave.size()) / sampleRate + ringSeconds);
    return wave;
}

}  // namespace rz::bake
