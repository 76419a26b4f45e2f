#pragma once

#include <string>
#include <string_view>
#include <vector>

// The one way of writing rhythm, for melodies, chords, accompaniments and drums alike. See docs/sound.md.
namespace rz::bake {

struct Mark {
    std::string word;
    double start, length;
};

struct Line {
    std::vector<Mark> marks;
    double length = 0;
};

/// "c5 - e5,g5 . | c5+e5", timed in bars. The steps of a bar share it evenly; `,` splits a step, `+` sounds words
/// together, `-` holds and `.` rests.
Line readBars(std::string_view text);
/// The same without bar lines, timed in steps.
Line readSteps(std::string_view text);

std::vector<std::string> wordsOf(std::string_view text);

inline constexpr int octave = 12;

/// The MIDI key of "c4" (middle C, 60), "f#5" or "bb3".
int keyOf(std::string_view note);

struct Chord {
    /// "C", "F#m", "Bbmaj7", "G7/B".
    static Chord named(std::string_view name);

    bool holds(int key) const;

    int root, bass;              ///< semitones above C
    std::vector<int> intervals;  ///< semitones above the root: itself, its third, its fifth and any more
};

}  // namespace rz::bake
