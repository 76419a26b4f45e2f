/*
 * Builds the scenes that try out the sample scripts: network, creatures, selection, JSON,
 * countdown, and a level menu with the level it opens. Each builder follows one pattern: it lays
 * out a panel, makes the component under test, and ties widgets to it through references, readout
 * functions and button handlers. The level menu and the level scene share nothing but a stored
 * preference.
 */
#include "workshop/scripts/ScriptScenes.h"

#include "castle/cast/Cast.h"
#include "engine/content/Table.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "shell/backend/Addresses.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"
#include "widgets/TextField.h"
#include "workshop/Bench.h"
#include "workshop/account/ApiConfiguration.h"
#include "workshop/scripts/CheckNetwork.h"
#include "workshop/scripts/CreatureCatalogue.h"
#include "workshop/scripts/MenuScript.h"
#include "workshop/scripts/NetworkTesting.h"
#include "workshop/scripts/TestScript.h"
#include "workshop/scripts/Timespan.h"

namespace rz::workshop {
namespace {

void addEmblem(Widget& panel, PictureRef picture) {
    sway(addPicture(panel, at(Anchor::Top, {0, -64}, {170, 170}), std::move(picture)), {.bob = 5, .rock = 4});
}

std::string connectionText(bool connected) { return connected ? "Ada internet" : "Tidak ada internet"; }

// The name and password are taken by value, because the routine is suspended during the request
// and must own them. The dots stand until the answer comes, and an answer without a value shows as
// a refusal.
Routine showLogin(Ref<Label> result, std::string username, std::string password) {
    result->setText("...");
    result->setText((co_await ApiData::LoginUser(username, password)).value_or("Ditolak"));
}

// The two buttons take the same fields along different ways: the first only posts them, the second
// also shows the outcome in the label. The texts are read at the press, not when the scene is
// built.
void addTestLogin(Node& scene, Widget& panel) {
    Grid& fields = addGrid(panel, at(Anchor::Top, {0, -250}, {}), 2, {432, 80}, {16, 0});
    TextField& name = addTextField(fields, "Username", {}, {.hint = "Nama pengguna"});
    TextField& password = addTextField(fields, "Password", {}, {.hint = "Kata sandi", .longest = 64, .masked = true});
    Label& result = addLabel(panel, band(Anchor::Top, -344, 84, 50), "");
    auto& poster = scene.make<TestPostJson>("TestPostJson");

    Grid& row = addButtonRow(panel, 2, {320, 84});
    addButton(row, {}, {"Kirim saja", "prop/envelope", theme().secondary},
              [&] { poster.run(poster.TestLogin(name.text(), password.text())); });
    addButton(row, {}, {"Coba masuk", "prop/key"},
              [&] { result.run(showLogin(result, name.text(), password.text())); });
}

}  // namespace

void buildNetworkTestScene(Node& scene) {
    Plate& panel = addPanelBench(scene, "Uji Jaringan", "start/valley");
    auto& probe = scene.make<NetworkTesting>("NetworkTesting", settings().text("development.parent_name"));
    // Given as a function, not a text, since the probe is still to finish when the panel is built.
    addReadout(panel, band(Anchor::Top, -72, 150, 50),
               [&probe] { return connectionText(probe.internetAda) + "\n" + probe.returnJson; });
    addTestLogin(scene, panel);
}

void buildCreatureScene(Node& scene) {
    Plate& panel = addPanelBench(scene, "Katalog Makhluk", "start/garden");
    // Made before its widgets, which are assigned below. Its start() blanks the picture, name and
    // number through these references, so they must be set by the time it runs.
    auto& catalogue = scene.make<CreatureCatalogue>("Catalogue");
    Plate& frame = addPlate(panel, at(Anchor::Left, {60, -10}, {420, 420}), cardPlate());
    catalogue.picture = addPicture(frame, fill({24, 24}), {});

    Widget& entry = panel.addGroup("Entry", at(Anchor::Right, {-50, -24}, {410, 490}));
    catalogue.number = addLabel(entry, band(Anchor::Top, -30, 50), "", inkText(38).colored(palette::purple));
    catalogue.name = addLabel(entry, band(Anchor::Top, -90, 90), "", inkText(64).onOneLine());
    Grid& types = addGrid(entry, at(Anchor::Top, {0, -210}, {}), 2, {190, 64}, {14, 0});
    // Every label gets a plate of its own, because the catalogue hides a label's parent when there
    // is no type to show. Sharing one plate would hide both together. Two colours also make two
    // the largest number of types shown.
    for (const Color color : {palette::orange, palette::blue})
        catalogue.types.emplace_back(
            addLabel(addPlate(types, {}, buttonPlate(color)), fill({10, 6}, {0, 3}), "", outlinedText(30)));
    addButton(addButtonRow(entry, 1), {}, {"Acak", "prop/game-die"}, [&catalogue] { catalogue.ShowRandomCreature(); });
}

void buildSelectionScene(Node& scene) {
    // A name's place here also selects the portrait, so the first name goes with pet 0. Reordering
    // the names alone would put them under the wrong pictures.
    constexpr const char* petNames[] = {"Bara", "Kiki", "Rimba", "Tirta"};
    Plate& panel = addPanelBench(scene, "Pilih Teman", "start/garden");
    auto& list = scene.make<TestScript>("TestScript");
    Grid& cards = addGrid(panel, at(Anchor::Top, {0, -100}, {}), 4, {204, 280}, {24, 0});
    for (int pet = 0; pet < std::ssize(petNames); ++pet) {
        Button& card = cards.add<Button>(petNames[pet], {});
        // Reaches 10 beyond the card on each side and is added before the card's own plate, so it
        // lies behind and shows as a gold rim. Its name tells it apart from that plate.
        addPlate(card, fill({-10, -10}), {.color = palette::gold, .corner = 32}).node().name = "Mark";
        addPlate(card, fill(), cardPlate());
        addPicture(card, at(Anchor::Top, {0, -14}, {196, 196}), castle::Character::pet(pet).portrait());
        addLabel(card, band(Anchor::Bottom, 18, 44), petNames[pet], inkText(32));
        list.test.emplace_back(card);
    }
    Grid& row = addButtonRow(panel, 2, {320, 84});
    addButton(row, {}, {"Batal pilih", "ui/icon/close", theme().secondary}, [&list] { list.DeselectAlll(); });
    addButton(row, {}, {"Buat mobil", "prop/racing-car"}, [&list] { list.StartInstantiate("Rexo_Dino"); });
}

void buildJsonTestScene(Node& scene) {
    Plate& panel = addPanelBench(scene, "Uji JSON", "start/speedway", racingTheme);
    // The table is turned back into text because the component does its own parsing in start().
    auto& check = scene.make<CheckNetwork>("CheckNetwork", loadTable<Json>("workshop/stats").dump());
    addReadout(panel, band(Anchor::Top, -72, 120, 50), [&check] {
        // The list needs at least one entry and must be parsed before this is first called, since
        // at() throws on an empty vector.
        const StatusContoh::infoDetail& first = check.SC.data.at(0);
        return fmt::format("{}\nKecepatan {}: {}", connectionText(check.Connected), first.name, first.speed);
    });
    addLabel(panel, band(Anchor::Top, -206, 44, 50), "Tekan M untuk menambah kecepatan, S untuk menulis JSON");
    addReadout(
        panel, band(Anchor::Top, -264, 160, 50), [&check] { return check.JsonSetelahTambah; }, 22);
    addButton(addButtonRow(panel, 1, {340, 84}), {}, {"Cek internet", "prop/satellite-antenna"},
              [&check] { check.CheckInternet(); });
}

void buildCountdownScene(Node& scene) {
    Plate& panel = addPanelBench(scene, "Menuju Tahun Baru", "start/valley");
    auto& counter = scene.make<timespan>("Timespan");
    // The first of January of the coming year: during 2030 this gives 01-01-2031.
    counter.detlen = fmt::format("01-01-{}", wallClock().now().parts().year + 1);
    // The month and year serve the age below, not the countdown. The label spells out March, so it
    // has to change along with this number.
    counter.month = 3;
    counter.year = 2019;
    addEmblem(panel, "prop/alarm-clock");
    addReadout(
        panel, band(Anchor::Top, -254, 130, 160), [&counter] { return counter.timeLeft(); }, 80);
    addLabel(panel, band(Anchor::Top, -390, 36), "hari : jam : menit : detik", inkText(26).colored(palette::purple));
    // The age is worked out once, while the scene is built, unlike the countdown above, which is
    // given as a function.
    addLabel(panel, band(Anchor::Bottom, 60, 50, 50),
             fmt::format("Yang lahir pada Maret {} kini berumur {} tahun", counter.year, counter.years()));
}

void buildLevelMenuScene(Node& scene) {
    constexpr const char* levelPictures[] = {"prop/tulip", "prop/rainbow", "prop/castle"};
    Plate& panel = addPanelBench(scene, "Pilih Level", "start/garden");
    auto& menu = scene.make<menuScript_>("Menu");
    Grid& levels = addGrid(panel, at(Anchor::Top, {0, -110}, {}), 3, {260, 260}, {26, 0});
    // Levels count from 1 and pictures from 0, hence the subtraction. The handler copies the
    // level, as the loop variable changes and then ends.
    for (int level = 1; level <= std::ssize(levelPictures); ++level)
        addTileButton(levels, {}, {fmt::format("Level {}", level), levelPictures[level - 1], palette::sky},
                      [&menu, level] { menu.PlayGame(level); });
    addButton(addButtonRow(panel, 1), {}, {"Toko", "prop/rocket", theme().secondary},
              [&menu] { menu.OpenLink(address::storePage()); });
}

void buildLevelScene(Node& scene) {
    // The number comes from the preference that PlayGame() writes, under the same key.
    Plate& panel =
        addPanelBench(scene, fmt::format("Ini Level {}", prefs().getInt(menuScript_::levelKey)), "start/garden");
    addRays(panel, centered({0, 40}, {400, 400}));
    sway(addPicture(panel, centered({0, 40}, {460, 320}), "start/castle-friends"), {.bob = 4});
    addButton(addButtonRow(panel, 1), {}, {"Pilih lagi", "ui/icon/retry"}, [] { scenes().load("LevelMenu"); });
}

}  // namespace rz::workshop
