#pragma once

#include "engine/audio/SoundSource.h"

namespace rz::racing {

/// Fades the music of the kit's menu in as it starts, and out as it leaves, and plays the sounds that its buttons ask
/// for.
class ManageAudio : public Component {
public:
    static inline Ref<ManageAudio> instance;

    /// The entries of its two lists.
    static constexpr int lockedSound = 0, departureSource = 0;

    explicit ManageAudio(SoundSource& music);

    void audioFadeIn();
    void audioFadeOut();
    /// An index that its list lacks plays nothing.
    void PlayASound(std::size_t index) const;
    void PlayASoundFromAudioSource(std::size_t index) const;

private:
    void awake() override { instance = this; }
    void start() override;

    Routine fadeIn();
    Routine fadeOut();

    SoundSource& _audio;
    const float AudioRefVolume;
    std::vector<std::string> list_Sounds{"sound/locked"};
    std::vector<Ref<SoundSource>> list_AudioSource;
};

}  // namespace rz::racing
