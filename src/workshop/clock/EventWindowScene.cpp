/*
 * Puts together a scene with a gift button that follows the daily event window, and a pop-up that
 * follows the connection. The two share only the screen; GetTimer locks and labels the button, and
 * ConnectivityCheck shows the pop-up.
 */
#include "workshop/clock/EventWindowScene.h"

#include "engine/storage/Settings.h"
#include "shell/clock/TimeManager.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"
#include "workshop/Bench.h"
#include "workshop/clock/ConnectivityCheck.h"
#include "workshop/clock/GetTimer.h"

namespace rz::workshop {
namespace {

constexpr float clockRefreshSeconds = 60, probeSeconds = 3;

void addEvent(Node& scene, Widget& screen) {
    Plate& panel = addPlate(screen, centered({0, -20}, {800, 500}), panelPlate());
    addRibbon(panel, at(Anchor::Top, {0, 36}, {420, 80}), "Acara Harian");
    addRays(panel, centered({0, 50}, {340, 340}));
    PictureBox& gift =
        sway(addPicture(panel, centered({0, 50}, {230, 230}), "prop/wrapped-gift"), {.bob = 6, .rock = 4});
    Button& button = addButton(panel, at(Anchor::Bottom, {0, 46}, {720, 92}), {"Event", "prop/alarm-clock"},
                               [&gift] { sparkle(gift); });
    // Locked from the start, so the gift cannot be opened before GetTimer has compared the time
    // with the window.
    button.setLocked(true);
    scene.make<GetTimer>("Timer", button, settings().text("event.start"), settings().text("event.end"));
}

void addConnectionWatch(Node& scene, Widget& screen) {
    Notice& popup = addNotice(screen, "Offline", "Koneksi", "prop/satellite-antenna", "Tidak terhubung ke internet.");
    auto& check = scene.make<ConnectivityCheck>("Connectivity", popup, probeSeconds);
    // Pressing this sends no probe; it closes the pop-up only if the latest finished probe got
    // through.
    popup.addChoice({"Coba lagi", "ui/icon/retry"}).onClick = [&check] { check.ClosePopupPanel(); };
}

}  // namespace

void buildEventWindowScene(Node& scene) {
    // GetTimer reads the time through TimeManager's shared instance, so the scene needs this
    // clock.
    scene.make<TimeManager>("Clock", clockRefreshSeconds);
    Canvas& screen = addBench(scene, "");
    addBackdrop(screen, "start/garden");
    addEvent(scene, screen);
    addConnectionWatch(scene, screen);
}

}  // namespace rz::workshop
