#pragma once

namespace rz {

/// The stored settings of one channel. While it is switched off, its stored volume is 0.
struct ChannelKeys {
    const char* volume;
    const char* switchedOn;
};

inline constexpr ChannelKeys musicKeys{"VolumeBGM", "VolumeBGMToggle"};
inline constexpr ChannelKeys effectsKeys{"VolumeSFX", "VolumeSFXToggle"};

}  // namespace rz
