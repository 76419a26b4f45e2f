#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace rz {

/// A sound that can be stopped, or that changes while it plays: set any field of `Sound` at any time.
///
///     auto& engine = node().add<SoundSource>(Sound{.clip = "sound/engine", .loop = true, .playOnWake = true});
///     engine.pitch = 0.5f + speed / topSpeed;
///
/// It falls silent when it is disabled, deactivated or destroyed.
class SoundSource : public Component, public Sound {
public:
    explicit SoundSource(Sound sound = {}) : Sound(std::move(sound)) {}

    /// From the start. Does nothing while the source is disabled or inactive.
    void play();
    /// Changes the clip and plays it.
    void play(std::string newClip);
    void stop();
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    void setPaused(bool paused);
    /// False while paused.
    bool isPlaying() const;

private:
    void onEnable() override;
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

    std::shared_ptr<Voice> voice_;
};

/// The ears for placed sounds, usually on the camera. The one enabled last is the one that counts.
class SoundListener : public Component {
    void onEnable() override { audio().listener = this; }
};

}  // namespace rz
