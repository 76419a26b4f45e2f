#include "shell/audio/_AudioManager.h"

#include "engine/storage/Prefs.h"
#include "shell/audio/AudioKeys.h"

namespace rz {
namespace {

bool isOn(ChannelKeys keys) { return prefs().getInt(keys.switchedOn) == 1; }

/// Whatever the last scene made of the channel, perhaps by the racing world's settings, is forgotten.
Audio::Channel storedChannel(ChannelKeys keys) {
    if (!prefs().has(keys.switchedOn)) return {};
    return {.volume = isOn(keys) ? prefs().getFloat(keys.volume) : 0};
}

}  // namespace

void _AudioManager::awake() {
    instance = this;
    audio().music = storedChannel(musicKeys);
    audio().effects = storedChannel(effectsKeys);
    applySwitches();
}

void _AudioManager::applySwitches() {
    if (prefs().has(effectsKeys.switchedOn)) SFXPlayer->setEnabled(isOn(effectsKeys));
    if (!prefs().has(musicKeys.switchedOn)) return;
    BGMPlayer->loop = BGMPlayer->playOnWake = isOn(musicKeys);
    if (!isOn(musicKeys))
        BGMPlayer->stop();
    else if (!BGMPlayer->isPlaying())
        BGMPlayer->play();
}

}  // namespace rz
