/*
 * Sets the listener's volume from a slider, a toggle or the stored value. Each of these ends in
 * `ChangeGlobalVolume`, which stores the volume, applies it and brings both controls into line
 * with it.
 */
#include "shell/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/storage/Prefs.h"

namespace rz {

constexpr const char* volumeKey = "GlobalVolume";
constexpr float unmutedVolume = 0.5f;

AudioManager::AudioManager(Ref<Slider> slider, Ref<Toggle> toggle)
    : tmpSliderVolume(slider), tmpToggleEnebleAudio(toggle) {
    if (slider) slider->onChange = [this](float value) { ChangeGlobalVolume(value); };
    if (toggle) toggle->onChange = [this](bool on) { MuteUnmuteAudio(on); };
}

// Full volume when nothing has been stored yet.
void AudioManager::awake() { ChangeGlobalVolume(prefs().getFloat(volumeKey, 1)); }

void AudioManager::ChangeGlobalVolume(float newVolume) {
    prefs().setFloat(volumeKey, newVolume);
    audio().listenerVolume = newVolume;
    if (tmpSliderVolume) tmpSliderVolume->setValue(newVolume);
    if (tmpToggleEnebleAudio) tmpToggleEnebleAudio->setOn(newVolume != 0);
}

// Muting stores 0 as well, so the silence lasts into the next `awake`.
void AudioManager::MuteUnmuteAudio(bool newAudioState) { ChangeGlobalVolume(newAudioState ? unmutedVolume : 0); }

}  // namespace rz
