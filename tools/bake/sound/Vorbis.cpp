/*
 * Encodes a Wave as an Ogg Vorbis stream in memory. An Encoder writes the headers when it is
 * built, takes the frames in batches, and hands over its bytes once when finished. Samples pass
 * through libvorbis as blocks, become packets, and gather in the Ogg stream until flushPages
 * copies them out as pages.
 */
#include "bake/sound/Vorbis.h"

#include <vorbis/vorbisenc.h>

namespace rz::bake {
namespace {

constexpr float quality = 0.5f;
constexpr std::size_t framesPerBatch = 4096;

class Encoder {
public:
    explicit Encoder(Channels channels) : channels_(channels) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, int(channels), sampleRate, quality) != 0) fail("no Vorbis encoder");
        vorbis_analysis_init(&analysis_, &info_);
        vorbis_block_init(&analysis_, &block_);
        ogg_stream_init(&stream_, 1);
        writeHeaders();
    }
    // The libvorbis states hold pointers to one another inside this object, so a copy would point
    // into the original.
    Encoder(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&analysis_);
        vorbis_info_clear(&info_);
    }

    void write(std::span<const Vec2> frames) {
        float** room = vorbis_analysis_buffer(&analysis_, int(frames.size()));
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // Mono takes the mean, so 0.5 and 0.1 give 0.3 and the result never exceeds the louder
            // side.
            room[0][i] = channels_ == Channels::Mono ? (frames[i].x + frames[i].y) / 2 : frames[i].x;
            if (channels_ == Channels::Stereo) room[1][i] = frames[i].y;
        }
        encode(int(frames.size()));
    }

    Bytes finish() {
        // Zero new frames tell libvorbis that the stream ends, so write must not be given an empty
        // batch.
        encode(0);
        flushPages();
        return std::move(bytes_);
    }

private:
    void writeHeaders() {
        vorbis_comment noComment{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&analysis_, &noComment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        // Flushing here makes the audio begin on a fresh page, as Ogg Vorbis requires.
        flushPages();
    }

    void encode(int newFrames) {
        vorbis_analysis_wrote(&analysis_, newFrames);
        for (ogg_packet packet; vorbis_analysis_blockout(&analysis_, &block_) == 1;) {
            vorbis_analysis(&block_, &packet);
            ogg_stream_packetin(&stream_, &packet);
        }
    }

    void flushPages() {
        // A page only points into the stream's own memory, so it is copied before the next call.
        for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    Channels channels_;
    vorbis_info info_;
    vorbis_dsp_state analysis_;
    vorbis_block block_;
    ogg_stream_state stream_;
    Bytes bytes_;
};

}  // namespace

Bytes encodeVorbis(const Wave& wave, Channels channels) {
    Encoder encoder(channels);
    for (std::size_t at = 0; at < wave.size(); at += framesPerBatch)
        encoder.write(std::span(wave).subspan(at, std::min(framesPerBatch, wave.size() - at)));
    return encoder.finish();
}

}  // namespace rz::bake
