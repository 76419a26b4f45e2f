#include "racing/race/Countdown.h"

#include "engine/scene/Node.h"
#include "racing/race/PauseManager.h"
#include "racing/race/RaceDisplay.h"
#include "racing/race/RaceTuning.h"

namespace rz::racing {

Countdown::Countdown() : audio(node().add<SoundSource>()) {}

void Countdown::start() {
    PauseManager::instance->changed.connect(*this, [this](bool paused) { audio.setPaused(paused); });
}

void Countdown::update() {
    if (!running || racePaused()) return;
    elapsed_ += raceDelta();
    if (int(elapsed_) <= shown_) return;

    // One text a frame at most, so that a long frame skips none, least of all the start signal.
    const auto& steps = tuning().countdown;
    if (++shown_ == std::ssize(steps)) {
        raceDisplay().showCountdown("");
        return setEnabled(false);
    }
    raceDisplay().showCountdown(steps[shown_].text);
    audio.play(steps[shown_].sound);
    if (shown_ + 1 == std::ssize(steps)) startSignal();
}

}  // namespace rz::racing
