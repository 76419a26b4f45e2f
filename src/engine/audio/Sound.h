#pragma once

#include <string>

namespace rz {

/// What to play, and how.
struct Sound {
    /// "sound/tap", "castle/music/hall-day"; docs/sound.md lists them. An empty name plays nothing.
    std::string clip;
    float volume = 1;
    /// 2 is an octave higher and twice as fast.
    float pitch = 1;
    bool loop = false;
    /// A `SoundSource` starts by itself whenever it becomes live.
    bool playOnWake = false;
    /// A muted sound still runs.
    bool mute = false;
    /// 0 is heard the same everywhere; 1 comes from the source's place, if the scene has a `SoundListener`.
    float spatialBlend = 0;
    /// Within this distance a placed sound is at full volume; at twice the distance it is at half.
    float reach = 5;
};

}  // namespace rz
