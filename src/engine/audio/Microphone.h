#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Service.h"
#include "engine/storage/Files.h"

namespace rz {

/// Records one channel, 44100 samples a second, into a looping buffer. Nothing it hears is kept or sent anywhere.
class Microphone : public Service<Microphone> {
public:
    explicit Microphone(bool useDevice);
    ~Microphone();

    /// Whether there is anything to listen with. The first call may have to ask the system.
    bool present();

    /// Begins at position 0 of a buffer of that length. With no microphone, the position stays there.
    void start(int bufferSeconds);
    void stop();
    bool recording() const { return capacity_ > 0; }

    /// Where the next sample will be written.
    int position() const { return position_; }
    /// Samples from -1 to 1, wrapping at the buffer's end. What was never written is silence.
    std::vector<float> read(int from, int count) const;

    /// Stands in for the device: the WAV file is heard in game time, over and over.
    void feed(const Path& wavFile);
    void stopFeeding() { fed_.clear(); }

    /// The engine calls this once a frame.
    void advance(float realSeconds);

private:
    class Capture;
    void write(float sample);

    bool useDevice_;
    std::optional<bool> deviceFound_;
    std::unique_ptr<Capture> capture_;

    std::vector<float> buffer_;  ///< grows up to the capacity, since most recordings end long before
    int capacity_ = 0, position_ = 0;

    std::vector<float> fed_;
    double fedSamples_ = 0;
};

inline Microphone& microphone() { return Microphone::current(); }

}  // namespace rz
