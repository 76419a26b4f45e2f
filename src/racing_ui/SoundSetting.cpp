/*
 * Stores volume and mute under keys built from the channel's name, such as "BGMVolume". Volumes
 * are clamped on reading, and each setter writes before apply, which reads the stored values back.
 */
#include "racing_ui/SoundSetting.h"

#include "engine/core/Math.h"
#include "engine/storage/Prefs.h"

namespace rz::racing {

float SoundSetting::volume() const { return clamp01(prefs().getFloat(name + "Volume", 1)); }

bool SoundSetting::muted() const { return prefs().getInt(name + "Muted") == 1; }

void SoundSetting::setVolume(float volume) const {
    prefs().setFloat(name + "Volume", volume);
    apply();
}

void SoundSetting::setMuted(bool muted) const {
    prefs().setInt(name + "Muted", muted);
    apply();
}

}  // namespace rz::racing
