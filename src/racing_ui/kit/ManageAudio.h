#pragma once

#include "engine/audio/SoundSource.h"

namespace rz::racing {

/// Fades the music of the kit's menu in as it starts, and out as it leaves.
class ManageAudio : public Component {
public:
    static inline Ref<ManageAudio> instance;

    explicit ManageAudio(SoundSource& music) : _audio(music), AudioRefVolume(music.volume) {}

    void audioFadeIn();
    void audioFadeOut();

private:
    void awake() override { instance = this; }
    void start() override;

    Routine fadeIn();
    Routine fadeOut();

    SoundSource& _audio;
    const float AudioRefVolume;
};

}  // namespace rz::racing
