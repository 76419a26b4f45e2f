#pragma once

#include "engine/audio/SoundSource.h"
#include "shell/audio/AudioManager.h"

namespace rz {

/// Flips the mute over everything from a gamepad button. Any of its parts may be absent.
class ToggleSoundManager : public Component {
public:
    ToggleSoundManager(Ref<AudioManager> audioListener, Ref<Toggle> toggle, Ref<SoundSource> clic = {})
        : audioListener(audioListener), toggle(toggle), clic(clic) {}

    void GamePadMuteUnMuteSound() {
        if (clic) clic->play();
        if (!audioListener || !toggle) return;
        toggle->setOn(!toggle->isOn());
        audioListener->MuteUnmuteAudio(toggle->isOn());
    }

private:
    Ref<AudioManager> audioListener;
    Ref<Toggle> toggle;
    Ref<SoundSource> clic;
};

}  // namespace rz
