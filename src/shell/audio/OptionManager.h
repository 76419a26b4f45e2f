#pragma once

#include "engine/audio/Audio.h"
#include "shell/audio/AudioKeys.h"
#include "widgets/Popup.h"
#include "widgets/Slider.h"
#include "widgets/Toggle.h"

namespace rz {

/// The sound settings: a slider and a switch each for music and effects. What is set is heard and stored at once.
///
///     screen.add<OptionManager>("Options", fill()).show();
class OptionManager : public Popup {
public:
    OptionManager();

    void ChangeBGM(float value) const { music_.setVolume(value); }
    void ChangeSFX(float value) const { effects_.setVolume(value); }
    void ToggleBGM(bool on) const { music_.switchOn(on); }
    void ToggleSFX(bool on) const { effects_.switchOn(on); }

private:
    struct Row {
        ChannelKeys keys;
        Audio::Channel& channel;
        float volumeAtFull;
        Ref<Slider> slider;
        Ref<Toggle> toggle;

        void showStored() const;
        void setVolume(float value) const;
        void switchOn(bool on) const;
    };

    void awake() override;
    void addControls(Row& row, const std::string& name, std::string caption, PictureRef icon, float y);

    Row music_, effects_;
};

}  // namespace rz
