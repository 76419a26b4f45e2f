/*
 * Plays voices through OpenAL, to the loudspeakers or into a WAV file. `mix` gives a voice its own
 * `Stream`, which decodes the clip in chunks, keeps them queued on an OpenAL source and copies the
 * voice's gain, pitch and pan to it each frame. A stream shares ownership of its voice, so it can
 * outlast the voice's place in the caller's list and fade out or play what is still queued. When
 * recording, the same context belongs to a loopback device that renders only when `record` asks
 * for frames.
 */
#include "engine/audio/Mixer.h"

#include <array>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include "engine/core/Math.h"

namespace rz {
namespace {

// About 93 milliseconds at normal pitch. Two chunks are 8192 frames, against the 2940 that pitch 4
// uses up in a sixtieth of a second.
constexpr int chunkFrames = 4096;
/// One and a half seconds, which carries the music over the longest scene load.
constexpr int chunksAhead = 16;
/// Enough to stay ahead at the highest pitch, and little enough that no frame feels the decoding.
constexpr int chunksPerFrame = 2;
// Voices beyond this get no stream for now; `mix` tries them again each frame while they remain in
// the list.
constexpr std::size_t mostStreams = 64;
/// A wave cut off in mid-swing clicks, so a stopped voice fades for this long.
constexpr float fadeOutSeconds = 0.08f;

}  // namespace

struct Mixer::Output {
    // The order of these two matters: the context, declared last, is destroyed first, as a device
    // cannot be closed while it has one.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};

    // A context must not be current when it is destroyed, and the members go only after this body
    // has run.
    ~Output() { alcMakeContextCurrent(nullptr); }

    // Takes ownership of the device, which may be null. `attributes` holds key and value pairs
    // without the closing zero, which is added here.
    bool open(ALCdevice* opened, std::vector<ALCint> attributes) {
        device.reset(opened);
        // The limiter keeps a pile of effects from clipping.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (device) context.reset(alcCreateContext(device.get(), attributes.data()));
        return context && alcMakeContextCurrent(context.get());
    }
};

/// An OpenAL source that is fed one voice's clip.
class Mixer::Stream {
public:
    // The reader only views the clip's bytes; `voice` keeps them alive and is declared first, so
    // it is there before the reader and goes after it.
    explicit Stream(std::shared_ptr<Voice> played) : voice(std::move(played)), reader_(voice->clip->encoded) {
        alGenSources(1, &source_);
        alGenBuffers(buffers_.size(), buffers_.data());
        idle_.assign(buffers_.begin(), buffers_.end());
        // Positions count from the listener, so the pan below needs no listener set in OpenAL.
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    ~Stream() {
        alDeleteSources(1, &source_);
        alDeleteBuffers(buffers_.size(), buffers_.data());
    }

    /// False once there is nothing more to hear.
    bool advance(float seconds) {
        // Tested before the fade moves, so a stream that has reached 0 spends one more call at
        // zero gain before it is removed.
        if (fade_ <= 0) return false;
        if (voice->stopped) fade_ = moveToward(fade_, 0, seconds / fadeOutSeconds);
        alSourcef(source_, AL_GAIN, voice->gain * fade_);
        alSourcef(source_, AL_PITCH, voice->sound.pitch);
        // Places the source on a circle of radius 1 ahead of the listener, so the pan does not
        // change the distance. A pan of 1 gives (0.5, 0, -0.87), 30 degrees to the right.
        alSource3f(source_, AL_POSITION, voice->pan / 2, 0, -std::sqrt(1 - voice->pan * voice->pan / 4));

        // Asked before the played chunks are taken back: a source that ran dry later would play some of them twice.
        const bool running = get(AL_SOURCE_STATE) == AL_PLAYING;
        refill();
        // Nothing is left to play, but the voice's own clock may lag behind the output, and
        // dropping the stream early would make `mix` start the clip again.
        if (get(AL_BUFFERS_QUEUED) == 0) return !voice->finished();
        if (voice->paused && running) alSourcePause(source_);
        // Also restarts a source that ran dry, now that `refill` has given it new chunks.
        if (!voice->paused && !running) alSourcePlay(source_);
        return true;
    }

    const std::shared_ptr<Voice> voice;

private:
    int get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    void refill() {
        // OpenAL writes the name of each played buffer into a new slot of `idle_`, ready to be
        // filled again.
        for (int played = get(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(source_, 1, &idle_.emplace_back());
        const ALenum format = reader_.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        for (int i = 0; i < chunksPerFrame && !idle_.empty(); ++i) {
            std::vector<Sample> room(chunkFrames * reader_.channels());
            const auto chunk = reader_.read(room, voice->sound.loop);
            // The clip has ended, so the buffer stays idle.
            if (chunk.empty()) return;
            // OpenAL copies the samples, so `room` may go at the end of the pass.
            alBufferData(idle_.back(), format, chunk.data(), ALsizei(chunk.size_bytes()), sampleRate);
            alSourceQueueBuffers(source_, 1, &idle_.back());
            idle_.pop_back();
        }
    }

    ClipReader reader_;
    ALuint source_ = 0;
    std::array<ALuint, chunksAhead> buffers_{};
    std::vector<ALuint> idle_;
    float fade_ = 1;
};

Mixer::Mixer() : output_(std::make_unique<Output>()) {}

// Members are destroyed in reverse order, so the streams delete their sources and buffers while
// the output's context is still current.
Mixer::~Mixer() = default;

std::unique_ptr<Mixer> Mixer::toLoudspeakers() {
    std::unique_ptr<Mixer> mixer(new Mixer);
    if (mixer->output_->open(alcOpenDevice(nullptr), {})) return mixer;
    log::warning(
        "No sound device was found, so the game plays silently. For sound, connect loudspeakers or headphones, "
        "check that PipeWire, PulseAudio or ALSA is running, and start the game again.");
    return nullptr;
}

std::unique_ptr<Mixer> Mixer::toFile(const Path& wavFile) {
    std::unique_ptr<Mixer> mixer(new Mixer);
    const std::vector<ALCint> format{ALC_FREQUENCY,   sampleRate,           ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT};
    if (!mixer->output_->open(alcLoopbackOpenDeviceSOFT(nullptr), format))
        fail("this OpenAL cannot record its mix; OpenAL Soft can");
    mixer->recording_.emplace(wavFile, 2);
    return mixer;
}

void Mixer::mix(const std::vector<std::shared_ptr<Voice>>& voices, float seconds) {
    for (const auto& voice : voices)
        if (streams_.size() < mostStreams && std::ranges::count(streams_, voice, &Stream::voice) == 0)
            streams_.emplace_back(voice);
    streams_.remove_if([&](Stream& stream) { return !stream.advance(seconds); });
    if (recording_) record(seconds);
}

void Mixer::record(float seconds) {
    // Carries the fraction of a frame over. At 1/32 of a second, 1378.125 frames fall due: seven
    // calls render 1378 and the eighth 1379, so the file does not drift from game time.
    framesOwed_ += double(seconds) * sampleRate;
    const int frames = int(framesOwed_);
    framesOwed_ -= frames;
    std::vector<Sample> samples(frames * 2);
    alcRenderSamplesSOFT(output_->device.get(), samples.data(), frames);
    recording_->append(samples);
}

}  // namespace rz
