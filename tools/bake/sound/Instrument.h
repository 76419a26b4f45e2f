#pragma once

#include "bake/sound/Wave.h"

namespace rz::bake {

struct Note {
    int key;
    double start, length;  ///< seconds
    int velocity = 90;
};

/// An instrument of the General MIDI sound font, played by FluidSynth.
class Instrument {
public:
    /// "flute", "marimba", "drums"; the error lists the others.
    explicit Instrument(std::string_view name);

    /// The key of a note, or on a drum kit of a drum: "kick", "snare", "hat".
    int keyFor(std::string_view word) const;
    bool isDrumKit() const { return bank_ != 0; }

    /// `pan` runs from -1, left, to 1; `room`, the share of reverberation, from 0 to 1.
    Wave play(const std::vector<Note>& notes, float pan, float room) const;

private:
    int bank_, program_;
};

}  // namespace rz::bake
