/*
 * Fades one music source in and out with routines that move its volume a little each frame. Each
 * fade stops the one before it, so two never pull at the same volume.
 */
#include "racing_ui/kit/ManageAudio.h"

#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "engine/scene/Node.h"

namespace rz::racing {

constexpr float nearEnough = 0.05f, fadeInRate = 0.1f, fadeOutRate = 0.01f;

// The full volume is remembered here, before start() sets the source to 0.
ManageAudio::ManageAudio(SoundSource& music) : _audio(music), AudioRefVolume(music.volume) {
    list_AudioSource.emplace_back(node().addChild("Departure").add<SoundSource>(Sound{.clip = "sound/boost"}));
}

void ManageAudio::PlayASound(std::size_t index) const {
    if (index < list_Sounds.size()) playSound(list_Sounds[index]);
}

void ManageAudio::PlayASoundFromAudioSource(std::size_t index) const {
    if (index < list_AudioSource.size()) list_AudioSource[index]->play();
}

void ManageAudio::start() {
    _audio.volume = 0;
    audioFadeIn();
}

void ManageAudio::audioFadeIn() {
    stopRoutines();
    run(fadeIn());
}

void ManageAudio::audioFadeOut() {
    stopRoutines();
    run(fadeOut());
}

Routine ManageAudio::fadeIn() {
    if (!_audio.isPlaying()) _audio.play();
    // The volume heads for 1 with a growing step, and is set to the remembered volume once within
    // 0.05 of it. A remembered volume of 0.05 or less is reached at once.
    for (float t = 0; _audio.volume < AudioRefVolume - nearEnough; co_await nextFrame()) {
        t += deltaTime() * fadeInRate;
        _audio.volume += (1 - _audio.volume) * t;
    }
    _audio.volume = AudioRefVolume;
}

Routine ManageAudio::fadeOut() {
    // At 60 frames a second, a volume of 0.5 takes about 2.8 seconds to fall to 0.05.
    for (float t = 0; _audio.volume > nearEnough; co_await nextFrame()) {
        t += deltaTime() * fadeOutRate;
        _audio.volume *= 1 - t;
    }
    _audio.volume = 0;
    _audio.stop();
}

}  // namespace rz::racing
