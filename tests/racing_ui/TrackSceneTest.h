#pragma once

#include "engine/scene/World.h"
#include "racing/car/CarController.h"
#include "racing/race/Game_Manager.h"
#include "racing/race/PauseManager.h"
#include "racing/race/RaceDisplay.h"
#include "racing/store/SavedScripts.h"
#include "support/PlayTest.h"

namespace rz::racing {

/// A race with its screen, played from the outside.
class TrackSceneTest : public PlayTest {
protected:
    void enterRace() { play("scene dinoTrack0\ninclude steps/start_race.play"); }
    static CarController& car() { return Game_Manager::instance->carController(); }
    /// How far the wheel is turned after these lines, from -1 (left) to 1.
    float steeringAfter(std::string_view script) {
        play(script);
        play("wait 0.6");
        return car().steering.btn_Rotation;
    }
};

}  // namespace rz::racing
