#include "app/TrackScenes.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "racing/race/Game_Manager.h"
#include "racing/race/RaceContent.h"
#include "racing/race/RaceDisplay.h"
#include "racing/store/SavedScripts.h"
#include "shell/audio/SceneMusic.h"

namespace rz {
namespace {

using namespace racing;

constexpr int tracksPerEra = 5;

struct BareDisplay : Component, RaceDisplay {
    void showTrackIntro() override {
        Game_Manager::instance->StartGame();
        Game_Manager::instance->Persetujuan();
    }
};

void buildTrackScene(Node& scene, const RaceSetup& race, int trackLevel) {
    SavedScripts::trackLevel = trackLevel;
    scene.make<SavedScripts>("SavedScripts");
    addMusicPlayer(scene, "racing/music/" + (race.track.era == "present" ? "now" : race.track.era));
    scene.make<Game_Manager>("Game_Manager", race);
    scene.make<BareDisplay>("UIScript");
}

}  // namespace

void addTrackScenes(int firstNumber) {
    addRaceContentKinds();
    const auto add = [&](const TrackInfo& track, int stage, int trackLevel) {
        scenes().add({firstNumber + stage, fmt::format("{}Track{}", track.era, trackLevel), [=](Node& scene) {
                          buildTrackScene(scene, {track, stage}, trackLevel);
                      }});
    };
    const int count = int(allTracks().size());
    for (int stage = 0; stage < count; ++stage) add(allTracks()[stage], stage, stage % tracksPerEra);
    // After the last track comes a grand final on it, against the quickest rivals of all.
    add(allTracks().back(), count, tracksPerEra);
}

}  // namespace rz
