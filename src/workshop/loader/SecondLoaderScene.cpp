/*
 * Builds a bench screen where two worlds can each be loaded in two ways and a sample of what
 * arrived can be shown. A world's picture tile opens its big panel, whose button goes through
 * `_LoadingManager`, while "Muat" awaits `_ManagerPreload` directly and tells the outcome in its
 * own label. Each row of `worldLooks` drives one column and one big panel, and both write their
 * widgets into the manager's entry for that world. The manager and its small panel must therefore
 * exist before the rows are laid out.
 */
#include "workshop/loader/SecondLoaderScene.h"

#include "engine/audio/Audio.h"
#include "workshop/Bench.h"
#include "workshop/loader/LoadingManager.h"
#include "workshop/loader/ManagerPreload.h"

namespace rz::workshop {
namespace {

// `side` is -1 or 1 and places both halves of a world: the castle's column lies at -170 on the
// canvas and its stand at -5 in the scene. Click handlers keep references to these rows, so a row
// must live as long as the program does.
struct WorldLook {
    GameType world;
    const char *name, *title, *card;
    Color color;
    float side;
    void (_LoadingManager::*press)();
    const char* sampleKey;
    float sampleScale, sampleTurn;
};

constexpr WorldLook worldLooks[] = {
    {GameType::LumoraCastle, "Castle", "Lumora Castle", "start/castle-card", palette::pink, -1,
     &_LoadingManager::ZbButtonDownload, "Sorcerer", 1.4f, 0},
    {GameType::Vrumbo, "Racing", "Turbo Trail", "start/racing-card", palette::orange, 1,
     &_LoadingManager::QvButtonDownload, "Rexo_Dino", 3.4f, 215},
};

/// The button tells how its load went, since nothing else on the screen does.
Routine loadAndTell(Ref<Button> button, GameType world) {
    button->label->setText("Memuat...");
    // The button and the world are held by value in the coroutine, so both are still there when
    // the load ends some frames later.
    const bool loaded = co_await _ManagerPreload::Instance->LoadAssetBundles(world);
    button->label->setText(loaded ? "Termuat" : "Coba lagi");
    playSound(loaded ? "sound/ding" : "sound/wrong");
}

/// Puts one of the world's objects on the stand, or takes it away again.
void toggleSample(Node& stand, const WorldLook& look) {
    _ManagerPreload& loader = *_ManagerPreload::Instance;
    // The stand itself remembers whether the sample is out, so no flag is kept. Before the world
    // is loaded its catalog lacks the key, and the press only makes a sound.
    if (Node* sample = stand.find(look.sampleKey))
        loader.Remove(*sample);
    else if (loader.GameDatabase.of(look.world).contains(look.sampleKey))
        loader.Instantiate(look.sampleKey, {}, turnAbout(axis::up, look.sampleTurn), stand, look.world);
    else
        playSound("sound/locked");
}

void addBigPanel(Widget& screen, _LoadingManager& manager, const WorldLook& look) {
    Plate& panel = addPlate(screen, centered({0, -40}, {680, 560}), panelPlate());
    addPicture(panel, at(Anchor::Top, {0, -30}, {600, 390}), look.card);
    addIconButton(panel, "Close", at(Anchor::TopRight, {24, 24}, {80, 80}), "ui/icon/close", palette::red,
                  [&manager] { manager.SetPanelLoading(LoadingPanelConfig::SmallMainCenterButton); });
    // The handler calls through a pointer to member, so one function serves both worlds.
    Button& button = addButton(addButtonRow(panel, 1, {580, 88}), {}, {"...", "ui/icon/download", look.color},
                               [&manager, &look] { (manager.*look.press)(); });
    manager.of(look.world).bigPanel = panel;
    manager.of(look.world).checking = button.label;
    panel.hide();
}

void addWorldColumn(Node& scene, _LoadingManager& manager, const WorldLook& look) {
    Widget& column = manager.smallPanel->addGroup(look.name, centered({look.side * 170, 0}, {310, 420}));
    addTileButton(column, band(Anchor::Top, 0, 210), {look.title, look.card, look.color},
                  [&manager, &look] { manager.SetPanelLoading(_LoadingManager::bigPanelOf(look.world)); });
    manager.of(look.world).image = column.add<Bar>("Progress", band(Anchor::Top, -226, 32), palette::green);
    Widget& box = column.addGroup("ProgressBox", band(Anchor::Top, -264, 44));
    manager.of(look.world).download = addLabel(box, fill(), "", inkText(24));
    box.hide();

    Node& stand = scene.addChild("Stand", {look.side * 5, -2.4f, 0});
    stand.localScale = Vec3(look.sampleScale);
    // Two cells of 150 and a gap of 10 fill the column's width of 310.
    Grid& row = addGrid(column, at(Anchor::Bottom, {}, {}), 2, {150, 100}, {10, 0});
    Button& load = addTileButton(row, {}, {"Muat", "prop/package", palette::blue}, {});
    load.node().name = fmt::format("Load{}", look.name);
    // Set after the button is made, since the handler needs the button both to run the routine and
    // to show its outcome.
    load.onClick = [&load, &look] { load.run(loadAndTell(load, look.world)); };
    addTileButton(row, {}, {"Contoh", "prop/eyes", palette::purple}, [&stand, &look] { toggleSample(stand, look); })
        .node()
        .name = fmt::format("Show{}", look.name);
}

}  // namespace

void buildSecondLoaderScene(Node& scene) {
    Canvas& screen = addBench(scene, "Pemuat Kedua");
    addFlatStage(scene, "start/valley");
    // The result isn't kept: on a later visit the new loader destroys itself, and the buttons must
    // reach the surviving one through `Instance`.
    scene.make<_ManagerPreload>("SecondContent");
    auto& manager = scene.make<_LoadingManager>("LoadingManager");
    manager.debugMode = true;
    manager.smallPanel = addPlate(screen, centered({0, -40}, {740, 500}), panelPlate());
    for (const WorldLook& look : worldLooks) {
        addWorldColumn(scene, manager, look);
        addBigPanel(screen, manager, look);
    }
}

}  // namespace rz::workshop
