/*
 * Starts a race in the tuning zone behind a display that answers the game instead of drawing: it
 * passes the intro at once and leaves a pit stop as soon as one opens.
 */
#include "workshop/race/RaceTuningScene.h"

#include "engine/scene/Scenes.h"
#include "racing/race/Game_Manager.h"
#include "racing/race/RaceDisplay.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/kit/Canvas_TestMode.h"
#include "widgets/Basics.h"

namespace rz::workshop {
namespace {

using namespace racing;

// Counts from zero, so the list of tracks must hold at least four.
constexpr int firstTrackWithALoop = 3;

/// Shows nothing, and waves the player through the start and the pit stop.
class NoDisplay : public Component, public RaceDisplay {
public:
    void showTrackIntro() override {
        Game_Manager::instance->StartGame();
        Game_Manager::instance->Persetujuan();
    }
    void showPitStop(bool shown) override {
        // Only the opening of the stop is answered; the call that hides it must not leave a second
        // time.
        if (shown) Game_Manager::instance->ExitPitStop(true);
    }
};

}  // namespace

void buildRaceTuningScene(Node& scene, bool online) {
    scene.make<SavedScripts>("SavedScripts");
    scene.make<Game_Manager>(
        "Game_Manager", RaceSetup{.track = allTracks()[firstTrackWithALoop], .b_TuningZone = true, .online = online});
    scene.make<NoDisplay>("Display");

    Canvas& screen = addScreen(scene, racingTheme);
    addBackButton(screen, [] { scenes().load(scenes().nameOf(0)); }).focusable = false;
    screen.add<Canvas_TestMode>("Canvas_TestMode", fill());
}

}  // namespace rz::workshop
