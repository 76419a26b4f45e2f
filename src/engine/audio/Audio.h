#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/storage/Files.h"

namespace rz {

class Mixer;
class SoundListener;
struct Voice;

struct AudioOptions {
    /// Use the machine's loudspeakers and microphone.
    bool devices = false;
    /// Write the mix to this WAV file instead of playing it, exactly one frame's worth for each frame.
    Path recording;
};

/// Everything that sounds. Sound runs in real time, so it goes on while the game is paused.
class Audio : public Service<Audio> {
public:
    explicit Audio(const AudioOptions& options);
    ~Audio();

    /// Where the player's settings act, on top of each sound's own volume.
    struct Channel {
        float volume = 1;
        bool mute = false;
    };
    /// A clip from a folder named "music" is music; every other is an effect.
    Channel music, effects;
    float listenerVolume = 1;
    Ref<SoundListener> listener;

    /// Throws when no mounted pack holds the clip.
    std::shared_ptr<Voice> start(const Sound& sound);
    /// Whether the clip is running, however quietly.
    bool isPlaying(std::string_view clip) const;
    /// Starts a sound that nobody holds. Several of one clip in one frame count as one, which is no louder.
    void playOnce(const Sound& sound);

    /// The engine calls this once a frame.
    void advance(float realSeconds);

private:
    void hear(Voice& voice) const;

    std::vector<std::shared_ptr<Voice>> voices_;
    std::unique_ptr<Mixer> mixer_;
};

inline Audio& audio() { return Audio::current(); }

/// Fire and forget: the sound plays to its end, also across a scene change.
void playSound(std::string_view clip, float volume = 1, float pitch = 1);

}  // namespace rz
