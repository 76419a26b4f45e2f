#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rz::racing {

class CarController;
class Track;

/// The start line: it keeps the clock and each car's lap, place and finish. All lists are by slot, which is a car's
/// `playerNumber` - 1; the player has slot 0.
class LapCounter : public Component {
public:
    static inline Ref<LapCounter> instance;

    /// The first `humans` cars are driven by people.
    LapCounter(std::vector<Ref<CarController>> cars, int humans, const Track& track, bool online);

    const int lapNumber;
    bool b_ActivateLapCounter;  ///< without it the line means nothing, and the race has no end
    bool startTimer = false;
    float Timer = 0;  ///< the race clock, in seconds

    std::vector<int> carPosition;  ///< 1 leads; 0 before the start
    std::vector<float> carTime;    ///< the clock at its finish
    std::vector<bool> raceFinished;

    /// Every human has finished.
    Signal<> playersFinished;

    /// Online, nothing is counted before this.
    void Online_InitLapCOunter() { initDone = true; }

    /// "07:250", and from a minute on "1:07:250".
    static std::string clockText(float seconds);

private:
    void awake() override { instance = this; }
    void start() override;
    void update() override;

    void rank();
    void showPlaces();
    void cross(int slot);
    void beginLap(int slot, int lap);
    void finish(int slot);
    bool humansFinished() const;

    std::vector<Ref<CarController>> cars_;
    int humans_;
    bool online_, initDone;
    float lineDistance_;
    std::vector<int> lapsBegun_;
    float RefreshPositionTimer = 0;
};

}  // namespace rz::racing
