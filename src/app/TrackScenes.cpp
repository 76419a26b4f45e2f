#include "app/TrackScenes.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "racing/garage/Era.h"
#include "racing/race/Game_Manager.h"
#include "racing/race/RaceContent.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/display/RaceScreen.h"
#include "racing_ui/kit/KitRace.h"
#include "records/VrumboPlayerData.h"
#include "shell/scenes/ChangeScene.h"

namespace rz {
namespace {

using namespace racing;
constexpr int tracksPerEra = VrumboPlayerData::tracksPerEra;

void buildTrackScene(Node& scene, const RaceSetup& race, int trackLevel) {
    // For a track that is opened directly; the hub has set both already.
    ChangeScene::namaEra = std::ranges::find(eras(), race.track.era, &Era::look)->key();
    SavedScripts::trackLevel = trackLevel;
    UIScript& screen = addRacingScreen(scene, "racing/music/" + (race.track.era == "present" ? "now" : race.track.era));
    scene.make<Game_Manager>("Game_Manager", race);
    screen.add<RaceScreen>("RaceScreen", fill(), race);
}

}  // namespace

void addTrackScenes(int firstNumber) {
    addRaceContentKinds();
    const auto add = [&](const TrackInfo& track, int stage, int trackLevel) {
        scenes().add({firstNumber + stage, trackScene(track.era, trackLevel), [=](Node& scene) {
                          buildTrackScene(scene, withKitChoices({track, stage}), trackLevel);
                      }});
    };
    const int count = int(allTracks().size());
    for (int stage = 0; stage < count; ++stage) add(allTracks()[stage], stage, stage % tracksPerEra);
    // After the last track comes a grand final on it, against the quickest rivals of all.
    add(allTracks().back(), count, tracksPerEra);
}

}  // namespace rz
