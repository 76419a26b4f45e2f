/*
 * Decodes Ogg Vorbis held in memory, a piece at a time. `MemoryFile` offers the bytes to
 * vorbisfile through read, seek and tell callbacks, and `ClipReader` wraps the decoder and turns
 * its output into samples. Each reader has its own position, so several can play one clip at once.
 */
#include "engine/audio/SoundClip.h"

#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace rz {
namespace {

/// Lets the decoder read memory as it would a file.
struct MemoryFile {
    std::string_view bytes;
    std::size_t at = 0;

    // At the end nothing is copied and 0 comes back, which the decoder takes as the end of the
    // file.
    static std::size_t read(void* into, std::size_t size, std::size_t count, void* self) {
        auto& [bytes, at] = *static_cast<MemoryFile*>(self);
        const std::size_t copied = bytes.copy(static_cast<char*>(into), size * count, at);
        at += copied;
        return copied / size;
    }
    static int seek(void* self, ogg_int64_t offset, int from) {
        auto& [bytes, at] = *static_cast<MemoryFile*>(self);
        // The sum is unsigned, so a target before the start wraps to a huge number and fails the
        // same test as one past the end. From 10, an offset of -4 gives 6, while -20 is refused.
        const std::size_t target = offset + (from == SEEK_SET ? 0 : from == SEEK_CUR ? at : bytes.size());
        if (target > bytes.size()) return -1;
        at = target;
        return 0;
    }
    static long tell(void* self) { return long(static_cast<MemoryFile*>(self)->at); }
};

}  // namespace

// `encoded` is declared first and so is filled before the temporary reader looks at it. Bytes that
// are not Vorbis fail here, when the clip is made.
SoundClip::SoundClip(Bytes oggVorbis) : encoded(std::move(oggVorbis)), seconds(ClipReader(encoded).seconds()) {}

// Lives on the heap because the decoder keeps a pointer to `file`, whose address must not change.
struct ClipReader::Stream {
    MemoryFile file;
    OggVorbis_File vorbis;
};

ClipReader::ClipReader(std::string_view encoded) : stream_(new Stream{{encoded}}) {
    const ov_callbacks callbacks{MemoryFile::read, MemoryFile::seek, nullptr, MemoryFile::tell};
    if (ov_open_callbacks(&stream_->file, &stream_->vorbis, nullptr, 0, callbacks) != 0)
        fail("the clip is not Ogg Vorbis");
}

ClipReader::~ClipReader() { ov_clear(&stream_->vorbis); }

int ClipReader::channels() const { return ov_info(&stream_->vorbis, -1)->channels; }

double ClipReader::seconds() const { return ov_time_total(&stream_->vorbis, -1); }

// The decoder often returns less than asked, hence the loop. With `loop`, a mono clip of 1000
// samples fills 4096 by running four times and then giving 96 more.
std::span<Sample> ClipReader::read(std::span<Sample> samples, bool loop) {
    constexpr bool bigEndian = std::endian::native == std::endian::big, isSigned = true;
    std::size_t filled = 0;
    bool justRewound = false;
    while (filled < samples.size()) {
        const auto room = samples.subspan(filled);
        const long bytes = ov_read(&stream_->vorbis, reinterpret_cast<char*>(room.data()), int(room.size_bytes()),
                                   bigEndian, sizeof(Sample), isSigned, nullptr);
        if (bytes > 0)
            filled += bytes / sizeof(Sample);
        else if (!loop || justRewound || ov_pcm_seek(&stream_->vorbis, 0) != 0)
            break;
        // Two fruitless reads in a row end the loop, or a clip that yields no samples would be
        // rewound forever.
        justRewound = bytes <= 0;
    }
    return samples.first(filled);
}

}  // namespace rz
