/*
 * Puts together the castle and racing scan scenes. Each gets its music, a screen with a ScanPage,
 * and a scanner node that holds the world's host, the tracker's driver and the pinch zoom. The two
 * differ in how the back button leaves and in the racing scene's photo shutter.
 */
#include "scan/ScanScenes.h"

#include "castle/flow/SceneTransitionAnimate.h"
#include "castle/store/PrincessSaveManager.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/photo/ScreenShotManager.h"
#include "scan/PinchZoom.h"
#include "scan/castle/CastleScan.h"
#include "scan/racing/RacingScan.h"
#include "shell/audio/SceneMusic.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/scenes/SceneNames.h"
#include "widgets/Basics.h"

namespace rz::scan {
namespace {

// One step of the mode button: what it shows, and the driver's method that it calls.
struct Mode {
    const char *caption, *icon;
    void (ImageTrackerSample::*set)();
};
constexpr Mode modes[]{{"1 Kartu", "prop/magnifying-glass-tilted-left", &ImageTrackerSample::SetNormalMode},
                       {"Tahan", "prop/pushpin", &ImageTrackerSample::SetExtendedMode},
                       {"3 Kartu", "scan/cards", &ImageTrackerSample::SetMultiMode}};

void bindModes(Button& button, ImageTrackerSample& driver) {
    // The count sits behind a shared pointer, so the handler can advance it without being mutable,
    // and copies of the handler go on with the same count.
    button.onClick = [&button, &driver, next = std::make_shared<std::size_t>()] {
        // The count begins at 0 and wraps round the table: with three modes, calls use entries 0,
        // 1, 2, then 0 again.
        const Mode& mode = modes[(*next)++ % std::size(modes)];
        (driver.*mode.set)();
        button.label->setText(mode.caption);
        button.icon->picture = mode.icon;
    };
    // Called once by hand, so that button and tracker agree on the first mode from the outset. The
    // player's first click then brings the second.
    button.onClick();
}

template <class Host>
void addScanner(Node& scene, ScanPage& page) {
    Node& scanner = scene.addChild("Scanner");
    // The host is built first, as an argument of the driver. CastleScan puts its targets on the
    // stage in its constructor, and the driver looks for them in start().
    bindModes(*page.mode, scanner.add<ImageTrackerSample>(*page.viewfinder, scanner.add<Host>(page)));
    scanner.add<PinchZoom>();
}

}  // namespace

void buildCastleScanScene(Node& scene) {
    scene.make<castle::PrincessSaveManager>("SaveManager");
    addSceneMusic(scene, "music/scan");
    Canvas& canvas = addScreen(scene, castleTheme);
    auto& curtains = scene.make<castle::SceneTransitionAnimate>("Curtains");
    addScanner<CastleScan>(scene,
                           canvas.add<ScanPage>("Scan", fill(), "castle", [&curtains] { curtains.BacktoMainHall(); }));
}

void buildRacingScanScene(Node& scene) {
    racing::UIScript& screen = racing::addRacingScreen(scene, "music/scan");
    auto& page = screen.add<ScanPage>("Scan", fill(), "racing",
                                      [] { ChangeScene::instance->ClickAsync(std::string(hubScene)); });
    addScanner<RacingScan>(scene, page);

    auto& camera = screen.add<racing::ScreenShotManager>("ScreenShotManager", fill());
    Button& shutter = camera.addShutter(page, centered({-570, -250}, {120, 126}));
    // The shutter is made here and not with the page's own controls, so it is named beside them.
    camera.UIHideWhenCaptures = {shutter, page.controls};
}

}  // namespace rz::scan
