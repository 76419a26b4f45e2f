/*
 * Turns a tune's form into one looping clip. Tune::arrange walks the form entry by entry, and a
 * Section reads each theme's chords and melody and gives the named players their notes, timed in
 * bars. secondsAt then changes bars into swung seconds, and the notes gather by player in a Score.
 * Tune::render plays each part on its instrument, mixes the parts at matched loudness, and folds
 * what rings past the end back onto the start.
 */
#include "bake/sound/Tune.h"

#include "bake/sound/Notation.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace rz::bake {
namespace {

/// Some way below the effects, which must be heard over it.
constexpr float standardLoudness = -21;
/// Absorbs the rounding of times that are counted in bars.
constexpr double instant = 1e-6;

template <class T>
const T& named(const std::map<std::string, T>& things, const std::string& name) {
    if (!things.contains(name)) fail("the form names \"{}\", which is not defined", name);
    return things.at(name);
}

// The second modulo handles a semitone below lowest: from 60, semitone 7 gives -53, then -5, then
// 7, so the key is 67.
int firstKeyFrom(int lowest, int semitone) { return lowest + ((semitone - lowest) % octave + octave) % octave; }

/// Staying above one fixed note, rather than building on the root, is what leads the voices smoothly.
int chordToneFrom(int lowest, const Chord& chord, int number) {
    // Counts upward with lowest itself included: if the chord holds 60, 64 and 67, number 2 from
    // 60 gives 64.
    for (int key = lowest;; ++key)
        if (chord.holds(key) && --number == 0) return key;
}

std::vector<int> keysOfFigure(const std::string& figure, const Chord& chord, int lowest) {
    // T, F and O build on this bass, so they never sound below it, while numbers and X count from
    // lowest.
    const int bass = firstKeyFrom(lowest, chord.bass);
    if (figure == "R") return {bass};
    if (figure == "T") return {firstKeyFrom(bass, chord.root + chord.intervals[1])};
    if (figure == "F") return {firstKeyFrom(bass, chord.root + chord.intervals[2])};
    if (figure == "O") return {bass + octave};
    // A figure that is no number gives an empty optional, which compares less than 0 and so falls
    // through, as zero does, to the check for X.
    if (const auto number = parseInt(figure); number > 0) return {chordToneFrom(lowest, chord, *number)};
    if (figure != "X") fail("\"{}\" is not R, T, F, O, X or the number of a chord tone", figure);
    std::vector<int> keys;
    for (const int interval : chord.intervals) keys.push_back(firstKeyFrom(lowest, chord.root + interval));
    return keys;
}

int harmonyBelow(int key, const Chord& chord) {
    // Starting three semitones down keeps the second voice from crowding the melody: over a chord
    // of 60, 64 and 67, a 64 starts at 61 and settles on 60.
    constexpr int minorThird = 3;
    for (key -= minorThird; !chord.holds(key);) --key;
    return key;
}

/// A theme made ready for playing. Its notes are timed in bars.
class Section {
public:
    explicit Section(const Tune::Theme& theme)
        : chords_(readBars(theme.chords)), melody_(readBars(join(theme.melody, "|"))) {
        if (std::abs(melody_.length - bars()) > instant)
            fail("{:.0f} bars of melody stand over the {} bars \"{}\"", melody_.length, bars(), theme.chords);
    }

    int bars() const { return int(std::lround(chords_.length)); }

    std::vector<Note> notesFor(const Tune::Player& player) const {
        const bool followsMelody = player.plays == "melody" || player.plays == "harmony";
        std::vector<Note> notes;
        for (const Mark& mark : followsMelody ? melody_.marks : repeated(readBars(player.plays)))
            for (const int key : keysOf(mark, player))
                notes.push_back({key + player.octave * octave, mark.start, mark.length});
        return notes;
    }

private:
    // The last copy of a pattern is cut at the theme's end: two bars over five start at 0, 2 and
    // 4, and the last gives only its first bar. A note that starts in time keeps its whole length.
    std::vector<Mark> repeated(const Line& pattern) const {
        std::vector<Mark> marks;
        for (double bar = 0; bar < bars() - instant; bar += pattern.length)
            for (const auto& [word, start, length] : pattern.marks)
                if (bar + start < bars() - instant) marks.push_back({word, bar + start, length});
        return marks;
    }

    std::vector<int> keysOf(const Mark& mark, const Tune::Player& player) const {
        const Instrument instrument(player.instrument);
        // A drum kit's words name drums rather than chord figures, so this test must come before
        // the chords are asked.
        if (player.plays == "melody" || instrument.isDrumKit()) return {instrument.keyFor(mark.word)};
        if (player.plays == "harmony") return {harmonyBelow(keyOf(mark.word), chordAt(mark.start))};
        return keysOfFigure(mark.word, chordAt(mark.start), keyOf(player.from));
    }

    Chord chordAt(double bar) const {
        for (const Mark& chord : chords_.marks)
            if (bar + instant < chord.start + chord.length) return Chord::named(chord.word);
        fail("the chords end before the notes");
    }

    Line chords_, melody_;
};

double secondsAt(const Tune& tune, double bar) {
    const double beat = bar * tune.beats;
    // This is 0 on the beat and 1 halfway between beats, so swing never moves the beats
    // themselves. At tempo 120 with swing 0.16, beat 0.5 sounds at 0.33 s instead of 0.25 s.
    const double nearnessToOffBeat = 1 - std::abs(2 * glm::fract(beat) - 1);
    return (beat + tune.swing * nearnessToOffBeat) * 60 / tune.tempo;
}

/// Leans on the strong beats and swells toward the middle of every four bars, never twice quite the same.
int velocityAt(const Tune& tune, double bar, Random& random) {
    const auto isWhole = [](double count) { return std::abs(count - std::round(count)) < instant; };
    const int accent = isWhole(bar) ? 92 : isWhole(bar * tune.beats) ? 85 : 76;
    return accent + int(8 * std::sin(pi * glm::fract(bar / 4))) + random.between(-4, 4);
}

}  // namespace

Tune::Score Tune::arrange() const {
    Score score;
    // The fixed seed gives the same tune the same velocities at every bake.
    Random random(1);
    int firstBar = 0;
    for (const std::string& entry : form) {
        const auto names = wordsOf(entry);
        const Section section(named(themes, names.at(0)));
        for (const std::string& name : std::span(names).subspan(1)) {
            const Player& player = named(band, name);
            for (const Note& note : section.notesFor(player)) {
                const double bar = firstBar + note.start, start = secondsAt(*this, bar);
                // Taking the difference of two swung times lets a note end where the next one
                // starts, before hold shortens it.
                const double length = (secondsAt(*this, bar + note.length) - start) * player.hold;
                score.parts[name].push_back({note.key, start, length, velocityAt(*this, bar, random)});
            }
        }
        firstBar += section.bars();
    }
    score.seconds = secondsAt(*this, firstBar);
    return score;
}

Wave Tune::render() const {
    if (form.empty()) fail("the form is empty");
    const Score score = arrange();
    Wave mix;
    for (const auto& [name, notes] : score.parts) {
        const Player& player = band.at(name);
        // Instruments of the font differ widely in loudness; measuring each makes the written levels true.
        const Wave part = Instrument(player.instrument).play(notes, player.pan, room);
        mixInto(mix, part, gainOf(player.level - averageLoudness(part)));
    }
    // The filters run before the fold, so that their memory carries across the seam, and the level
    // is set last because folding changes both loudness and peaks.
    soften(mix);
    foldIntoLoop(mix, score.seconds);
    amplifySafely(mix, standardLoudness + level - averageLoudness(mix));
    return mix;
}

}  // namespace rz::bake
