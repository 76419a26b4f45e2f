#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"
#include "engine/storage/Prefs.h"
#include "shell/audio/AudioKeys.h"

namespace rz {

/// Applies the stored volumes, where there are any, to everything that sounds in a scene.
class InGameSoundManager : public Component {
    void start() override {
        audio().music.volume = prefs().getFloat(musicKeys.volume, audio().music.volume);
        audio().effects.volume = prefs().getFloat(effectsKeys.volume, audio().effects.volume);
    }
};

}  // namespace rz
