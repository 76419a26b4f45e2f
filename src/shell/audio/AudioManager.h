#pragma once

#include "widgets/Slider.h"
#include "widgets/Toggle.h"

namespace rz {

/// Keeps the one volume over everything that is heard. It takes charge of a slider and an on/off toggle, either of
/// which may be absent.
class AudioManager : public Component {
public:
    explicit AudioManager(Ref<Slider> slider = {}, Ref<Toggle> toggle = {});

    void ChangeGlobalVolume(float newVolume);
    /// On is always half volume, whatever it was before.
    void MuteUnmuteAudio(bool newAudioState);

private:
    void awake() override;

    Ref<Slider> tmpSliderVolume;
    Ref<Toggle> tmpToggleEnebleAudio;
};

}  // namespace rz
