#pragma once

#include <string>

#include "engine/audio/Audio.h"

namespace rz::racing {

/// The racing world's stored volume and mute switch of one channel. A change is heard at once.
class SoundSetting {
public:
    static SoundSetting music() { return {"BGM", audio().music}; }
    static SoundSetting effects() { return {"SFX", audio().effects}; }

    const std::string name;

    float volume() const;
    bool muted() const;
    void setVolume(float volume) const;
    void setMuted(bool muted) const;
    void apply() const { channel_ = {volume(), muted()}; }

private:
    SoundSetting(std::string name, Audio::Channel& channel) : name(std::move(name)), channel_(channel) {}

    Audio::Channel& channel_;
};

}  // namespace rz::racing
