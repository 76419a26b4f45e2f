#include "workshop/race/RaceTuningScene.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "racing/car/CarController.h"
#include "racing/race/Game_Manager.h"
#include "racing/race/RaceContent.h"
#include "racing/race/RaceDisplay.h"
#include "racing/store/SavedScripts.h"
#include "racing/track/Explode.h"
#include "racing/track/SpawnObstacle.h"
#include "racing/track/Track.h"
#include "racing/track/TrackLook.h"
#include "widgets/Basics.h"
#include "widgets/Button.h"

namespace rz::workshop {
namespace {

using namespace racing;

/// The only display: the player's speed. The Space key bursts every obstacle.
class KMH : public Component, public RaceDisplay {
public:
    explicit KMH(Label& label) : txtP1(label) {}

    void showTrackIntro() override {
        Game_Manager::instance->StartGame();
        Game_Manager::instance->Persetujuan();
    }
    void showPitStop(bool shown) override {
        if (shown) Game_Manager::instance->ExitPitStop(true);
    }

private:
    void update() override {
        txtP1.setText(fmt::format("KMH: {}", Game_Manager::instance->carController().VKT_KMH()));
        if (!input().key(Key::Space).pressed) return;
        for (Explode* obstacle : world().findAll<Explode>()) obstacle->Exploding();
    }

    Label& txtP1;
};

Track& track() { return *world().find<Track>(); }

void SpawnObstacle() {
    for (const TrackPose& place : drawSpacedPlaces(track().data().obstacleHolders, 0.5f, rng()))
        addObstacle(track().node(), place, rng().below(obstacleKinds));
}

void SpawningObstacleTest() {
    for (const LaneHolder& lanes : track().data().obstacleHolders)
        for (const TrackPose& place : lanes) addObstacle(track().node(), place, 2);
}

void SpawningPointTest() {
    for (const LaneHolder& lanes : track().data().pickupHolders)
        for (const TrackPose& place : lanes) addPickup(track().node(), place, 1);
}

}  // namespace

void buildRaceTuningScene(Node& scene) {
    scene.make<SavedScripts>("SavedScripts");
    scene.make<Game_Manager>("Game_Manager", RaceSetup{.track = allTracks().front(), .b_UseCountdown = false});

    Canvas& screen = addScreen(scene, racingTheme);
    addBackButton(screen, [] { scenes().load(scenes().nameOf(0)); }).focusable = false;
    scene.make<KMH>("KMH", addPill(screen, at(Anchor::Top, {0, -20}, {260, 56}), "prop/racing-car", ""));
    Grid& tools = addGrid(screen, at(Anchor::TopRight, {-20, -20}, {}), 1, {300, 76}, {0, 12});
    const auto addTool = [&](ButtonLook look, void (*action)()) {
        addButton(tools, {}, std::move(look), action).focusable = false;
    };
    addTool({"Rintangan acak", "prop/game-die"}, SpawnObstacle);
    addTool({"Semua rintangan", "prop/construction"}, SpawningObstacleTest);
    addTool({"Semua poin", "prop/star"}, SpawningPointTest);
}

}  // namespace rz::workshop
