#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/core/Signal.h"

namespace rz::racing {

/// Shows the start texts, one a second, and gives the start signal with the last.
class Countdown : public Component {
public:
    Countdown();

    Signal<> startSignal;

    /// It stands still until this is set.
    bool running = false;

private:
    void start() override;
    void update() override;

    SoundSource& audio;
    float elapsed_ = 0;
    int shown_ = -1;
};

}  // namespace rz::racing
