/*
 * Reads WAV files into mono float samples with SDL, and writes 16-bit ones by hand. The writer
 * rewrites the header with the new sizes at each `append` and then adds the samples at the end, so
 * the sizes match what has been written.
 */
#include "engine/audio/Wav.h"

#include <SDL_audio.h>

namespace rz {
namespace {

// The 44 bytes before the samples, in file order. The members fall on their natural alignment, so
// there is no padding between them.
struct WavHeader {
    char riff[4]{'R', 'I', 'F', 'F'};
    std::uint32_t bytesToEnd;
    char wave[8]{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t plainSamples = 1, channels;
    std::uint32_t framesPerSecond = sampleRate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample = 16;
    char data[4]{'d', 'a', 't', 'a'};
    std::uint32_t dataBytes;
};

}  // namespace

std::vector<float> readWav(const Path& file) {
    SDL_AudioSpec format;
    Uint8* loaded = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &loaded, &size)) fail("{}: {}", file.string(), SDL_GetError());
    // Owned from here on, so the memory goes back to SDL even when a later step throws.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> data(loaded, SDL_FreeWAV);
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 1, sampleRate),
        SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), data.get(), int(size)) != 0)
        fail("{}: {}", file.string(), SDL_GetError());
    // Makes the converter give up the samples it holds back for resampling; without this the end
    // of the sound would be missing.
    SDL_AudioStreamFlush(converter.get());
    std::vector<float> samples(SDL_AudioStreamAvailable(converter.get()) / sizeof(float));
    SDL_AudioStreamGet(converter.get(), samples.data(), int(std::span(samples).size_bytes()));
    return samples;
}

WavWriter::WavWriter(const Path& file, int channels) : out_(file, std::ios::binary), channels_(channels) {
    if (!out_) fail("could not create {}", file.string());
    // Writes just a header, so a file with no sound yet is already a valid WAV.
    append({});
}

void WavWriter::append(std::span<const Sample> samples) {
    dataBytes_ += samples.size_bytes();
    const auto bytesPerFrame = std::uint16_t(channels_ * sizeof(Sample));
    // The size counts from `wave` on, leaving out the first 8 bytes. After 100 stereo frames there
    // are 400 bytes of data, and this is 36 + 400 = 436.
    const WavHeader header{.bytesToEnd = std::uint32_t(sizeof(WavHeader) - offsetof(WavHeader, wave) + dataBytes_),
                           .channels = std::uint16_t(channels_),
                           .bytesPerSecond = std::uint32_t(sampleRate * bytesPerFrame),
                           .bytesPerFrame = bytesPerFrame,
                           .dataBytes = dataBytes_};
    out_.seekp(0) << toBinary(header);
    // Back to the end, since the header has just been written at the start; samples would
    // otherwise land on top of older ones.
    out_.seekp(0, std::ios::end).write(reinterpret_cast<const char*>(samples.data()), samples.size_bytes()).flush();
}

}  // namespace rz
