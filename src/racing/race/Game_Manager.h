#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "racing/garage/Catalog.h"

namespace rz::racing {

class CarController;
class Countdown;
class LapCounter;
class Track;

struct RaceSetup {
    TrackInfo track;
    int stage = 0;   ///< how far into the game the race is, from 0; after the last track comes the final
    int humans = 1;  ///< two share the screen
    bool splitScreenVertical = true;  ///< side by side, or else one above the other
    bool b_TuningZone = false;        ///< the cars are off at once
    /// Start, laps and the ownership of the cars wait for calls from outside, and the finish calls for no result.
    bool online = false;
    std::optional<int> difficulty;       ///< in place of the stored one
    const CarInfo* secondCar = nullptr;  ///< in place of a drawn one

    /// A player's share of the screen. The first of two has the left or the upper half.
    Rect viewport(int slot) const;
};

/// Runs one race: it builds the track and the grid, starts the cars, passes the screen's buttons on to the player's
/// car, and calls for the result. It needs the store and a `RaceDisplay` in the scene.
class Game_Manager : public Component {
public:
    static inline Ref<Game_Manager> instance;
    static constexpr int howManyCarsInRace = 4;

    explicit Game_Manager(RaceSetup setup);

    const RaceSetup setup;
    /// By `playerNumber` - 1. They are there once the scene has woken.
    std::vector<Ref<CarController>> list_Cars;
    CarController& carController() const;

    /// The start button: the scene is frozen until then.
    void StartGame();
    /// The agreement button: the countdown waits for it.
    void Persetujuan();

    /// The start signal.
    void RaceStart();

    /// "Left", "Right", "Acc", "Break" or "Respawn".
    void ControlbtnPress(std::string_view btnName);
    void ControlbtnRelease(std::string_view btnName);
    /// These two work only while the player is racing.
    void PowerUp();
    void AssistanceAI();

    /// The puzzle is over, for whichever player drove in.
    void ExitPitStop(bool isFixed);

    /// Gives every car the inventory's offsets for a phone, or takes them away.
    void useMobileOffsets(bool b_mobile);
    /// Puts more obstacles on the road, on about every third holder.
    void SpawnObstacle();

    Track& track() const { return *track_; }
    bool resultShown() const { return resultShown_; }

private:
    void awake() override;
    void start() override;
    void onDestroy() override;

    void InitGame();
    void RaceIsFinished();
    void steerByTilt();
    bool playerIsRacing() const;
    Routine WinProcessARcade();

    Countdown& countdown;
    Track* track_ = nullptr;
    Ref<LapCounter> lapcounter;
    RoutineHandle tilting_;
    bool resultShown_ = false;
};

}  // namespace rz::racing
