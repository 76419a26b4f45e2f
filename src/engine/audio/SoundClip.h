#pragma once

#include <memory>
#include <span>

#include "engine/core/Binary.h"

namespace rz {

/// Of every clip, of the mix and of the microphone.
inline constexpr int sampleRate = 44100;
using Sample = std::int16_t;

/// A baked tune or effect. It stays compressed; a `ClipReader` decodes it piece by piece while it is heard.
struct SoundClip {
    static constexpr std::string_view ending = ".ogg";
    explicit SoundClip(Bytes oggVorbis);

    Bytes encoded;
    double seconds;
};

class ClipReader {
public:
    /// `encoded` must outlast the reader.
    explicit ClipReader(std::string_view encoded);
    ClipReader(const ClipReader&) = delete;
    ~ClipReader();

    int channels() const;
    double seconds() const;
    /// Fills `samples`, channels interleaved, and returns the filled part: all of it, unless the clip has ended.
    std::span<Sample> read(std::span<Sample> samples, bool loop);

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace rz
