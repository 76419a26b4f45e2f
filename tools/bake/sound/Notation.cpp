/*
 * Reads the text notation for rhythm, notes and chords. Text is split into bars, steps and slots,
 * and one writer lays the slots end to end on a single line, so a hold can reach across a bar
 * line. Words are stored as they stand; turning them into keys is a separate step.
 */
#include "bake/sound/Notation.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace rz::bake {
namespace {

class LineWriter {
public:
    void addSteps(const std::vector<std::string>& steps, double stepLength) {
        for (const std::string& step : steps) {
            const auto slots = split(step, ',');
            for (const std::string& slot : slots) addSlot(slot, stepLength / double(slots.size()));
        }
    }

    Line line;

private:
    void addSlot(const std::string& slot, double length) {
        // Marks from this index on are the ones a hold lengthens. A rest moves it past the last
        // mark, so a hold after a rest lengthens nothing. In one bar, "c5 - e5 ." gives c5 a
        // length of 0.5 and e5 0.25.
        if (slot != "-") firstSounding_ = line.marks.size();
        if (slot != "-" && slot != ".")
            for (std::string& word : split(slot, '+')) line.marks.push_back({std::move(word), line.length, 0});
        for (std::size_t i = firstSounding_; i < line.marks.size(); ++i) line.marks[i].length += length;
        line.length += length;
    }

    std::size_t firstSounding_ = 0;
};

/// Takes a letter and its sharp or flat off the front of `text`.
int takeSemitone(std::string_view& text) {
    // A letter's place in the string is its semitone, with blanks for the black keys: c is 0, e 4,
    // f 5 and b 11.
    constexpr std::string_view keyboard = "c d ef g a b";
    const std::size_t letter = text.empty() ? keyboard.npos : keyboard.find(char(std::tolower(text.front())));
    if (letter == keyboard.npos) fail("\"{}\" does not begin with a note's letter", text);
    text.remove_prefix(1);
    // A sharp gives 1, a flat -1 and neither 0, so "bb" is 10 and "cb" is -1.
    const int shift = text.starts_with('#') - text.starts_with('b');
    if (shift != 0) text.remove_prefix(1);
    return int(letter) + shift;
}

}  // namespace

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words = split(text, ' ');
    std::erase(words, "");
    return words;
}

Line readBars(std::string_view text) {
    LineWriter writer;
    for (const std::string& bar : split(text, '|')) {
        const auto steps = wordsOf(bar);
        // An empty bar has no steps to share its length, and the division below would be by zero.
        if (steps.empty()) fail("\"{}\" has an empty bar", text);
        writer.addSteps(steps, 1.0 / double(steps.size()));
    }
    return writer.line;
}

Line readSteps(std::string_view text) {
    LineWriter writer;
    writer.addSteps(wordsOf(text), 1);
    return writer.line;
}

int keyOf(std::string_view note) {
    std::string_view rest = note;
    const int semitone = takeSemitone(rest);
    const auto number = parseInt(rest);
    if (!number || *number < 0 || *number > 8) fail("\"{}\" needs an octave from 0 to 8, as in \"c4\"", note);
    // MIDI's octave 0 starts at key 12, hence the 1: "c4" is 5 * 12 = 60 and "bb3" is 4 * 12 + 10
    // = 58.
    return (*number + 1) * octave + semitone;
}

Chord Chord::named(std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> kinds{
        {"", {0, 4, 7}},     {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
        {"6", {0, 4, 7, 9}}, {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}},   {"m6", {0, 3, 7, 9}},
    };
    const auto halves = split(name, '/');
    // Without a slash both views show the same half, so the bass becomes the root. "G7/B" gives
    // root 7, kind "7" and bass 11.
    std::string_view kind = halves.front(), bass = halves.back();
    const int root = takeSemitone(kind);
    if (!kinds.contains(kind)) fail("\"{}\" is no chord that I know", name);
    return {root, takeSemitone(bass), kinds.at(kind)};
}

bool Chord::holds(int key) const {
    // The octave does not matter: for C major, key 64 leaves 60 after its third, a multiple of 12.
    // The bass is not looked at.
    return std::ranges::any_of(intervals, [&](int interval) { return (key - root - interval) % octave == 0; });
}

}  // namespace rz::bake
