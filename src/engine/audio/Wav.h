#pragma once

#include <fstream>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/storage/Files.h"

namespace rz {

/// Any WAV file as one channel at our sample rate, from -1 to 1. Throws when it cannot be read.
std::vector<float> readWav(const Path& file);

/// Writes a WAV file that is complete after every `append`.
class WavWriter {
public:
    /// Throws when the file cannot be created.
    WavWriter(const Path& file, int channels);
    void append(std::span<const Sample> samples);

private:
    std::ofstream out_;
    int channels_;
    std::uint32_t dataBytes_ = 0;
};

}  // namespace rz
