/*
 * Builds three test scenes for the cloud saved game by putting a gateway component into the scene
 * and wiring buttons or a loading manager to it. In the debug scene the buttons go to DummyOnly or
 * straight to NewGooglePlayData, and the answers come back as lines on a label. The older scene
 * shows its gateway's state through a readout instead. The loading scene has no buttons, since
 * LoadingManagerGPG sets off by itself when it starts.
 */
#include "workshop/cloud/CloudScenes.h"

#include "engine/core/Json.h"
#include "records/SaveFiles.h"
#include "widgets/Sway.h"
#include "workshop/Bench.h"
#include "workshop/cloud/DummyOnly.h"
#include "workshop/cloud/LoadingManagerGPG.h"
#include "workshop/cloud/NewGooglePlayData.h"

namespace rz::workshop {
namespace {

constexpr const char* trialLeaderboard = "workshop";
constexpr int trialScore = 100;

void addCloud(Widget& panel) {
    sway(addPicture(panel, at(Anchor::Top, {0, -60}, {170, 170}), "prop/sun-behind-cloud"), {.bob = 5, .rock = 3});
}

// The order of the checks matters. The player is dereferenced at the end, which needs the sign-in
// test first, and playerData holds a default record from the outset, so it tells nothing before a
// read has succeeded.
std::string describe(const GooglePlayData& gateway) {
    if (!gateway.isLoginGoogle()) return "Belum masuk";
    const std::string save = !GooglePlayData::LoadSaveFile ? "Simpanan belum dibaca"
                             : gateway.playerData          ? "Ada simpanan di awan"
                                                           : "Simpanan di awan kosong";
    return cloudGames().player()->email + "\n" + save;
}

}  // namespace

void buildCloudDebugScene(Node& scene) {
    Plate& panel = addPanelBench(scene, "Uji Akun Awan", "start/valley");
    // The button lambdas run long after this function has returned. They can still capture by
    // reference, because gateway and debug are themselves references to components made in the
    // scene, not local objects.
    auto& gateway = scene.make<NewGooglePlayData>("SecondGateway");
    auto& debug = scene.make<DummyOnly>("DebugPanel");
    addCloud(panel);
    Plate& well = addPlate(panel, band(Anchor::Top, -244, 170, 50), wellPlate());
    debug.debugUi = addLabel(well, fill({22, 10}), "Ketuk Hubungkan untuk memulai.");

    Grid& row = addButtonRow(panel, 2, {320, 84});
    addButton(row, {}, {"Hubungkan", "prop/video-game"}, [&debug] { debug.LoginGoogleButton(); });
    addButton(row, {}, {"Simpan ulang", "prop/cloud", palette::blue}, [&gateway] {
        // Only what a read has just brought, or an empty text would replace the family's saves.
        if (!gateway.JsonSaveString.empty()) gateway.OpenSave(true);
    });
}

void buildOlderCloudScene(Node& scene) {
    Plate& panel = addPanelBench(scene, "Awan Balap Lama", "start/speedway", racingTheme);
    auto& gateway = scene.make<GooglePlayData>("Google");
    addCloud(panel);
    addReadout(panel, band(Anchor::Top, -236, 116, 50), [&gateway] { return describe(gateway); });

    Grid& row = addGrid(panel, at(Anchor::Bottom, {0, 36}, {}), 6, {138, 150}, {10, 0});
    addTileButton(row, {}, {"Masuk", "prop/key"}, [&gateway] { gateway.LoginGooglePlay(true); });
    addTileButton(row, {}, {"Baca", "prop/scroll"}, [&gateway] { gateway.OpenSave(false); });
    addTileButton(row, {}, {"Tulis", "prop/memo"}, [&gateway] {
        // The text must be in place before OpenSave, which commits the member. It is dumped as
        // ASCII because RegistSave::commit turns any other character into a question mark.
        gateway.JsonSaveString = toJson(loadRacingFile()).dump({.asciiOnly = true});
        gateway.OpenSave(true);
    });
    addTileButton(row, {}, {"Hapus", "prop/wastebasket"}, [&gateway] { gateway.DeleteSaveFile(); });
    addTileButton(row, {}, {"Skor", "prop/trophy"},
                  [&gateway] { gateway.PostToLeaderboard(trialScore, trialLeaderboard); });
    addTileButton(row, {}, {"Keluar", "prop/door"}, [&gateway] { gateway.LoginGooglePlay(false); });
}

void buildOlderLoadingScene(Node& scene) {
    Canvas& screen = addBench(scene, "Memeriksa simpanan...", racingTheme);
    addBackdrop(screen, "start/speedway");
    sway(addPicture(screen, centered({0, -120}, {620, 380}), "start/racing-friends"), {.bob = 3, .period = 0.5f});
    auto& gateway = scene.make<GooglePlayData>("Google");
    scene.make<LoadingManagerGPG>("LoadingManager", gateway, scene.make<ChangeScene>("ChangeScene"));
}

}  // namespace rz::workshop
