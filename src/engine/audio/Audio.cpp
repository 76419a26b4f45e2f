/*
 * Keeps the list of playing voices and works out each frame how loud and how far left or right
 * each is heard. `start` adds a voice, and `advance` refreshes it through `hear`, passes the list
 * to the mixer and then moves its clock on. Without a mixer the clocks still run, so sounds end on
 * time in a silent game.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Assets.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"

namespace rz {
namespace {

constexpr float lowestPitch = 0.05f, highestPitch = 4;

// Expects the gain already set, and scales it. With a reach of 5 and full blend, a source 10 away
// gets 5 / 10 = half the gain; with a blend of 0.5 it gets 0.75. Since the distance never counts
// as less than the reach, the pan eases to the middle as the source comes close.
void place(Voice& voice, const Node& source, const Node& listener) {
    const Vec3 offset = source.position() - listener.position();
    const float distance = std::max(glm::length(offset), voice.sound.reach);
    const float blend = clamp01(voice.sound.spatialBlend);
    voice.gain *= std::lerp(1.f, voice.sound.reach / distance, blend);
    voice.pan = blend * glm::dot(offset, listener.right()) / distance;
}

}  // namespace

Audio::Audio(const AudioOptions& options) {
    if (!options.recording.empty())
        mixer_ = Mixer::toFile(options.recording);
    else if (options.devices)
        mixer_ = Mixer::toLoudspeakers();
}

Audio::~Audio() = default;

std::shared_ptr<Voice> Audio::start(const Sound& sound) {
    if (sound.clip.empty()) return nullptr;
    return voices_.emplace_back(new Voice{sound, assets().get<SoundClip>(sound.clip)});
}

bool Audio::isPlaying(std::string_view clip) const {
    return std::ranges::any_of(
        voices_, [&](const auto& voice) { return voice->sound.clip == clip && !voice->paused && !voice->finished(); });
}

void Audio::playOnce(const Sound& sound) {
    const auto justStarted = [&](const auto& voice) {
        // Elapsed time stays 0 until the next `advance`, which is what marks a sound as started in
        // this frame.
        return voice->sound.clip == sound.clip && voice->elapsed == 0 && !voice->source;
    };
    if (std::ranges::none_of(voices_, justStarted)) start(sound);
}

void Audio::advance(float realSeconds) {
    // A stopped voice leaves this list at once, but the mixer shares ownership of it and can still
    // fade it out.
    std::erase_if(voices_, [](const auto& voice) { return voice->stopped; });
    for (const auto& voice : voices_) hear(*voice);
    if (mixer_) mixer_->mix(voices_, realSeconds);
    // Time moves only after mixing, so a new voice is first mixed at 0. Pitch scales it, because a
    // clip at pitch 2 is over in half the time.
    for (const auto& voice : voices_)
        if (!voice->paused) voice->elapsed += realSeconds * voice->sound.pitch;
    std::erase_if(voices_, [](const auto& voice) { return voice->finished(); });
}

void Audio::hear(Voice& voice) const {
    Sound& sound = voice.sound;
    // Follows the source's live settings only while it still names this clip; a changed name must
    // not alter a voice that plays the old one.
    if (voice.source && voice.source->clip == sound.clip) sound = *voice.source;
    sound.pitch = std::clamp(sound.pitch, lowestPitch, highestPitch);

    const Channel& channel = contains(sound.clip, "music/") ? music : effects;
    voice.gain = sound.mute || channel.mute ? 0 : clamp01(sound.volume) * clamp01(channel.volume * listenerVolume);
    voice.pan = 0;
    if (sound.spatialBlend > 0 && voice.source && listener) place(voice, voice.source->node(), listener->node());
}

void playSound(std::string_view clip, float volume, float pitch) {
    audio().playOnce({.clip = std::string(clip), .volume = volume, .pitch = pitch});
}

}  // namespace rz
