#pragma once

#include "bake/sound/Instrument.h"
#include "engine/core/Json.h"

namespace rz::bake {

/// A looping piece of music: themes, a band, and who plays which theme in what order. See docs/sound.md.
struct Tune {
    struct Theme {
        std::string chords;
        /// In lines, each some whole bars.
        std::vector<std::string> melody;
        RZ_FIELDS(chords, melody)
    };

    struct Player {
        std::string instrument;
        /// "melody", "harmony" (a second voice below it), or a pattern that repeats and follows the chords.
        std::string plays;
        /// The lowest note that a pattern uses.
        std::string from = "c4";
        int octave = 0;
        /// Decibels against the others, who all start equally loud.
        float level = 0;
        float pan = 0;
        /// The share of its written length for which a note is held.
        float hold = 0.92f;
        RZ_FIELDS(instrument, plays, from, octave, level, pan, hold)
    };

    float tempo = 120;
    int beats = 4;
    /// How late the off-beats come, as a share of the beat: 0.16 is a full shuffle.
    float swing = 0;
    float room = 0.45f;
    /// Decibels against the standard loudness of music.
    float level = 0;
    std::map<std::string, Theme> themes;
    std::map<std::string, Player> band;
    /// Each entry names a theme and then its players.
    std::vector<std::string> form;
    RZ_FIELDS(tempo, beats, swing, room, level, themes, band, form)

    struct Score {
        std::map<std::string, std::vector<Note>> parts;
        double seconds = 0;
    };
    Score arrange() const;
    Wave render() const;
};

}  // namespace rz::bake
