/*
 * Ties a component to the voice it started. `play` first stops the old voice, then asks the audio
 * service for a new one and links it back to this source, so later changes to the source's fields
 * reach it.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Voice.h"
#include "engine/scene/Node.h"

namespace rz {

void SoundSource::play() {
    stop();
    // Not `live`: another component's `awake` may ask before this one is enabled.
    if (!enabled() || !node().active()) return;
    voice_ = audio().start(*this);
    // There is no voice when the clip's name is empty.
    if (voice_) voice_->source = this;
}

void SoundSource::play(std::string newClip) {
    clip = std::move(newClip);
    play();
}

void SoundSource::stop() {
    // Only marks the voice and lets go of it; `Audio::advance` and the mixer act on the mark.
    if (const auto voice = std::exchange(voice_, nullptr)) voice->stopped = true;
}

void SoundSource::setPaused(bool paused) {
    if (voice_) voice_->paused = paused;
}

bool SoundSource::isPlaying() const { return voice_ && !voice_->paused && !voice_->finished(); }

void SoundSource::onEnable() {
    if (playOnWake) play();
}

}  // namespace rz
