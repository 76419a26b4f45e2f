/*
 * Fills a ring buffer with samples, either from the system's microphone or from a WAV file that
 * stands in for it. `start` sets the capacity, which also serves as the sign that recording is on,
 * and each `advance` passes the new samples to `write`. A fed file takes precedence over the
 * device.
 */
#include "engine/audio/Microphone.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/Wav.h"

namespace rz {

/// The system's default microphone, recording for as long as this exists.
class Microphone::Capture {
public:
    Capture() {
        if (device_) alcCaptureStart(device_.get());
    }

    bool works() const { return device_ != nullptr; }

    std::vector<Sample> takeNew() {
        ALCint count = 0;
        if (device_) alcGetIntegerv(device_.get(), ALC_CAPTURE_SAMPLES, 1, &count);
        std::vector<Sample> samples(count);
        if (count > 0) alcCaptureSamples(device_.get(), samples.data(), count);
        return samples;
    }

private:
    // Room for `sampleRate` samples is one second of sound, so `takeNew` must be called more often
    // than that to keep up.
    std::unique_ptr<ALCdevice, decltype(&alcCaptureCloseDevice)> device_{
        alcCaptureOpenDevice(nullptr, sampleRate, AL_FORMAT_MONO16, sampleRate), alcCaptureCloseDevice};
};

Microphone::Microphone(bool useDevice) : useDevice_(useDevice) {}

Microphone::~Microphone() = default;

bool Microphone::present() {
    if (!fed_.empty()) return true;
    // Opens the device briefly just to learn whether it works, and remembers the answer so that
    // later calls cost nothing.
    if (!deviceFound_) deviceFound_ = useDevice_ && Capture().works();
    return *deviceFound_;
}

void Microphone::start(int bufferSeconds) {
    // Closes any earlier capture before the device is opened again.
    stop();
    buffer_.clear();
    capacity_ = bufferSeconds * sampleRate;
    if (!useDevice_) return;
    capture_ = std::make_unique<Capture>();
    deviceFound_ = capture_->works();
}

void Microphone::stop() {
    capture_.reset();
    // The buffer itself stays, so a finished recording can still be read.
    capacity_ = position_ = 0;
}

std::vector<float> Microphone::read(int from, int count) const {
    std::vector<float> samples(count);
    for (int i = 0; i < count; ++i) {
        // After `stop` the capacity is 0, so the remainder must not be taken; positions then index
        // the buffer directly.
        const std::size_t at = recording() ? (from + i) % capacity_ : from + i;
        if (at < buffer_.size()) samples[i] = buffer_[at];
    }
    return samples;
}

void Microphone::feed(const Path& wavFile) {
    fed_ = readWav(wavFile);
    fedSamples_ = 0;
}

void Microphone::advance(float realSeconds) {
    if (!recording()) return;
    if (!fed_.empty()) {
        auto next = std::size_t(fedSamples_);
        // The fraction is kept from frame to frame. At an eighth of a second each, 5512.5 samples
        // fall due: the first frame writes 5512, the second 5513.
        fedSamples_ += double(realSeconds) * sampleRate;
        for (; next < std::size_t(fedSamples_); ++next) write(fed_[next % fed_.size()]);
    } else if (capture_) {
        constexpr float fullScale = 32768;
        for (const Sample sample : capture_->takeNew()) write(sample / fullScale);
    }
}

void Microphone::write(float sample) {
    // True only on the first lap; after the wrap, old samples are overwritten in place.
    if (position_ == std::ssize(buffer_)) buffer_.emplace_back();
    buffer_[position_] = sample;
    position_ = (position_ + 1) % capacity_;
}

}  // namespace rz
