#pragma once

#include <list>

#include "engine/audio/Voice.h"
#include "engine/audio/Wav.h"

namespace rz {

/// Makes voices audible through OpenAL.
class Mixer {
public:
    /// Null, after a warning, when the machine has no sound output.
    static std::unique_ptr<Mixer> toLoudspeakers();
    static std::unique_ptr<Mixer> toFile(const Path& wavFile);
    ~Mixer();

    /// Brings the output in line with `voices`, which then sound for `seconds`.
    void mix(const std::vector<std::shared_ptr<Voice>>& voices, float seconds);

private:
    struct Output;
    class Stream;
    Mixer();
    void record(float seconds);

    std::unique_ptr<Output> output_;
    std::list<Stream> streams_;
    std::optional<WavWriter> recording_;
    double framesOwed_ = 0;
};

}  // namespace rz
