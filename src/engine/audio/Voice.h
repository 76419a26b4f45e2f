#pragma once

#include "engine/audio/Sound.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Ref.h"

namespace rz {

class SoundSource;

/// One playing of a clip. Its progress is counted in game frames, so the rules see the same with any output or none.
struct Voice {
    Sound sound;
    std::shared_ptr<const SoundClip> clip;
    /// Whose settings and place it follows, if anyone's.
    Ref<SoundSource> source;
    double elapsed = 0;
    bool paused = false, stopped = false;

    /// As the listener hears it. The pan runs from -1, left, to 1.
    float gain = 0, pan = 0;

    bool finished() const { return stopped || (!sound.loop && elapsed >= clip->seconds); }
};

}  // namespace rz
