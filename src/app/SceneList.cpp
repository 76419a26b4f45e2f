/*
 * Fills the list of scenes with a build number, a name and a build function for each, one group of
 * related scenes per function. Scenes are opened from it later, by name as in Game::jumpTo or by
 * number as through the hall's doors. Build functions are only stored here and do not run yet.
 * Numbers are grouped in ranges, so a new scene has to take a free number within its group.
 */
#include "app/SceneList.h"

#include "app/SamplerScene.h"
#include "app/ToyBoxScene.h"
#include "app/TrackScenes.h"
#include "castle/CastleScenes.h"
#include "castle/flow/ChoseCharacterManager.h"
#include "castle/flow/LoadingManager.h"
#include "castle/hall/HallScene.h"
#include "castle/pets/PetEvolutionManager.h"
#include "castle/selfie/PrincessChampionSelfieManager.h"
#include "engine/scene/Scenes.h"
#include "minigames/bath/BathScene.h"
#include "minigames/cooking/CookManager.h"
#include "minigames/farm/FarmingManager.h"
#include "minigames/runner/RunnerScene.h"
#include "minigames/study/StudyScene.h"
#include "racing/flow/SceneNames.h"
#include "racing_ui/helmets/ChooseHelmet.h"
#include "racing_ui/hub/Hub.h"
#include "racing_ui/kit/KitScenes.h"
#include "racing_ui/photo/ChampionSelfie.h"
#include "racing_ui/wash/WIpeFace.h"
#include "scan/ScanScenes.h"
#include "shell/scenes/SceneNames.h"
#include "shell/start/StartScene.h"
#include "workshop/account/SecondStartScreen.h"
#include "workshop/castle/ToolScenes.h"
#include "workshop/clock/EventWindowScene.h"
#include "workshop/cloud/CloudScenes.h"
#include "workshop/loader/SecondLoaderScene.h"
#include "workshop/prototypes/PrototypeScenes.h"
#include "workshop/race/HillCarScene.h"
#include "workshop/race/RaceTuningScene.h"
#include "workshop/racing/JukeboxScene.h"
#include "workshop/racing/VrumboStoryManager.h"
#include "workshop/scripts/MotionScenes.h"
#include "workshop/scripts/ScriptScenes.h"
#include "workshop/wash/GameManager2.h"

namespace rz {
namespace {

void addShell() {
    // The back button of the Sampler scene asks for nameOf(0), which fits this scene both by its
    // number and by its place as the first one added.
    scenes().add({0, std::string(startScene), buildStartScene});
    scenes().add({98, "ToyBox", buildToyBoxScene});
    scenes().add({99, "Sampler", buildSamplerScene});
}

void addCastleHall() {
    // Build numbers 1 to 3 and 10 to 14. The hall's doors lead to scenes by their numbers.
    using namespace castle;
    // Adds no scene, but says how the hall's downloaded content is built. For the races,
    // addTrackScenes does the same through addRaceContentKinds.
    addHallContentKinds();
    // Number and name come from the CastleScene constants, so the list and whoever opens a scene
    // through the same constant cannot drift apart.
    scenes().add({scene::loading.number, scene::loading.name, buildLoadingScene});
    scenes().add({scene::hall.number, scene::hall.name, buildHallScene});
    scenes().add({scene::firstRun.number, scene::firstRun.name, buildFirstRunScene});
    scenes().add({scene::evolution.number, scene::evolution.name, buildEvolutionScene});
}

void addPetMinigames() {
    // Build numbers 4 to 6.
    using namespace castle;
    // Here scene::runner is the constant with number and name, while runner:: is the namespace
    // that holds the build function. Bath and study follow the same pattern.
    scenes().add({scene::runner.number, scene::runner.name, runner::buildRunnerScene});
    scenes().add({scene::bath.number, scene::bath.name, bath::buildBathScene});
    scenes().add({scene::study.number, scene::study.name, study::buildStudyScene});
}

// Build numbers 7 and 8, which follow on from the pet minigames.
void addFarmAndKitchen() {
    using namespace castle;
    scenes().add({scene::kitchen.number, scene::kitchen.name, cooking::buildKitchenScene});
    scenes().add({scene::farm.number, scene::farm.name, farm::buildFarmScene});
}

void addScans() {
    // Build numbers 20 to 29.
    scenes().add({castle::scene::scan.number, castle::scene::scan.name, scan::buildCastleScanScene});
    // Both racing scans share one build function, and it is handed nothing but the node. Whatever
    // sets the two apart has to be found out by that function itself.
    scenes().add({21, std::string(racing::carScanScene), scan::buildRacingScanScene});
    scenes().add({22, std::string(racing::powerUpScanScene), scan::buildRacingScanScene});
}

// The name hubScene is found in rz itself, while the names of the other racing scenes below are
// taken from rz::racing.
void addRacingHub() { scenes().add({30, std::string(hubScene), racing::buildHubScene}); }

// Each track takes one number from 40 on, and the grand final takes the next. Fifteen tracks fill
// 40 to 54 and put the final at 55. The selfie scene holds 60, so there is room for 19 tracks at
// most.
void addTracks() {
    // Build numbers 40 to 55.
    addTrackScenes(40);
}

void addPhotoScenes() {
    // Build numbers 60 to 69.
    scenes().add({castle::scene::selfie.number, castle::scene::selfie.name, castle::buildSelfieScene});
    scenes().add({61, std::string(racing::washScene), racing::buildWashScene});
    scenes().add({62, racing::championSelfieScene, racing::buildChampionSelfieScene});
    scenes().add({63, std::string(racing::helmetScene), racing::buildHelmetScene});
    // A workshop scene that is numbered with the photo scenes rather than from 100 on.
    scenes().add({64, "SimpleWash", workshop::buildSimpleWashScene});
}

// Only the first number is chosen here; addKitScenes supplies the names and build functions.
void addKitMenus() {
    // Build numbers 70 to 79.
    racing::addKitScenes(70);
}

// Related scenes share a ten, such as 130 to 133 for the tools and 180 to 182 for driving. The
// gaps let a group grow without renumbering the others.
void addWorkshop() {
    // Build numbers from 100. docs/workshop.md says what each one shows.
    scenes().add({100, "SecondRegister", workshop::buildSecondRegisterScene});
    scenes().add({101, "SecondLoader", workshop::buildSecondLoaderScene});
    scenes().add({102, "CloudDebug", workshop::buildCloudDebugScene});
    scenes().add({103, "OlderCloud", workshop::buildOlderCloudScene});
    scenes().add({104, "OlderLoading", workshop::buildOlderLoadingScene});
    scenes().add({110, "NetworkTest", workshop::buildNetworkTestScene});
    scenes().add({111, "Creatures", workshop::buildCreatureScene});
    scenes().add({112, "Selection", workshop::buildSelectionScene});
    scenes().add({113, "JsonTest", workshop::buildJsonTestScene});
    scenes().add({114, "Countdown", workshop::buildCountdownScene});
    scenes().add({115, "Jump", workshop::buildJumpScene});
    scenes().add({116, "Slope", workshop::buildSlopeScene});
    scenes().add({117, "LevelMenu", workshop::buildLevelMenuScene});
    scenes().add({118, "Game", workshop::buildLevelScene});
    scenes().add({120, "Rhythm", workshop::buildRhythmScene});
    scenes().add({121, "KitchenPieces", workshop::buildKitchenPiecesScene});
    scenes().add({122, "Walker", workshop::buildWalkerScene});
    scenes().add({123, "Knife", workshop::buildKnifeScene});
    scenes().add({130, "HallTools", workshop::buildHallToolsScene});
    scenes().add({131, "ScanTools", workshop::buildScanToolsScene});
    scenes().add({132, "StartTools", workshop::buildStartToolsScene});
    scenes().add({133, "SelfieTools", workshop::buildSelfieToolsScene});
    scenes().add({170, "StoryPicker", workshop::buildStoryPickerScene});
    scenes().add({171, "Jukebox", workshop::buildJukeboxScene});
    // The build function takes a second argument, which the list has no place for, so a lambda
    // fills it in. The same function serves OnlineTuning below with true.
    scenes().add({180, "RaceTuning", [](Node& scene) { workshop::buildRaceTuningScene(scene, false); }});
    scenes().add({181, "HillCar", workshop::buildHillCarScene});
    scenes().add({182, "OnlineTuning", [](Node& scene) { workshop::buildRaceTuningScene(scene, true); }});
    scenes().add({190, "EventWindow", workshop::buildEventWindowScene});
}

}  // namespace

// The constructor of Game calls this before it loads the start scene, which must be listed by
// then.
void addAllScenes() {
    addShell();
    addCastleHall();
    addPetMinigames();
    addFarmAndKitchen();
    addScans();
    addRacingHub();
    addTracks();
    addPhotoScenes();
    addKitMenus();
    addWorkshop();
}

}  // namespace rz
