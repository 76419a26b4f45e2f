#pragma once

#include "engine/audio/SoundSource.h"

namespace rz {

/// Starts or silences a scene's music and its button click, as the player has switched them.
class _AudioManager : public Component {
public:
    static inline Ref<_AudioManager> instance;

    _AudioManager(SoundSource& music, SoundSource& click) : BGMPlayer(music), SFXPlayer(click) {}

    void PlayButtonSFX() { SFXPlayer->play(); }
    /// Follows the stored switches. The settings panel calls this, so that a change is heard without a new scene.
    void applySwitches();

    const Ref<SoundSource> BGMPlayer, SFXPlayer;

private:
    void awake() override;
};

}  // namespace rz
