#pragma once

#include <optional>
#include <string>

#include "engine/core/Service.h"

namespace rz::racing {

/// The state of the power-up button or the assistant's.
struct Gauge {
    bool ready = true;    ///< the button takes a tap
    float fill = 1;       ///< its bar, 0 to 1
    std::string text;     ///< its countdown; empty for none
    bool urgent = false;  ///< the countdown is red
};

/// What a race tells its player. The track scene's screen derives from this, and is the race's display for as long
/// as it exists. `slot` is 0 for the player, and 1 for a second human player.
class RaceDisplay : public Service<RaceDisplay> {
public:
    RaceDisplay() = default;
    virtual ~RaceDisplay() = default;

    /// The scene stands frozen behind this until `Game_Manager::StartGame` and `Persetujuan` are called.
    virtual void showTrackIntro() {}
    /// An empty text takes the countdown away.
    virtual void showCountdown(const std::string& /*text*/) {}

    /// "2/4", every 0.2 s.
    virtual void showPlace(int /*slot*/, const std::string& /*text*/) {}
    /// "Lap 1/3" at first, then "1/3" and so on.
    virtual void showLap(int /*slot*/, const std::string& /*text*/) {}
    /// These three come every frame.
    virtual void showClock(const std::string& /*text*/) {}
    virtual void showSpeed(int /*slot*/, const std::string& /*text*/, float /*fill*/) {}
    virtual void showWrongWay(int /*slot*/, bool /*shown*/) {}

    virtual void showBoost(int /*slot*/, bool /*shown*/) {}
    /// The invitation to a pit stop.
    virtual void showDamageNotice(int /*slot*/, bool /*shown*/) {}
    virtual void showPowerUp(const Gauge& /*gauge*/) {}
    virtual void showAssistant(const Gauge& /*gauge*/) {}
    /// The store's `jumlahPoint` has changed.
    virtual void UpdateScore() {}

    /// Asks a question. The quiz holds the race itself, through `PauseManager`.
    virtual void PertanyaanFunc() {}
    /// The race is already held when the pit stop is shown. The puzzle ends it with `Game_Manager::ExitPitStop`.
    virtual void showPitStop(bool /*shown*/) {}

    /// The banner comes up and the on-screen controls go; `Result` follows.
    virtual void showFinish() {}
    virtual void Result() {}
};

inline RaceDisplay& raceDisplay() { return RaceDisplay::current(); }

}  // namespace rz::racing
