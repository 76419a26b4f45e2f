/*
 * Builds the car page, with a slot for each of two players and a panel of rivals. CarSelection
 * does the choosing: the arrow buttons call it, and its carShown signal comes back to write the
 * car's name under the turntable. The constructor makes all panels once, and each time the page is
 * enabled BackFromTrackSelection shows those that fit the mode and the number of players.
 */
#include "racing_ui/kit/menu/TrackSelection.h"

#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Interface.h"
#include "racing/race/Game_Manager.h"
#include "racing_ui/kit/GameMode.h"
#include "racing_ui/kit/menu/KitMenu.h"
#include "widgets/Celebration.h"

namespace rz::racing {
namespace {

// Takes the angle from the clock instead of adding to it each frame, so the speed does not depend
// on the frame rate and both turntables stay in step. At time 4 the angle is 200 + 4 * 30 = 320
// degrees, and a full turn takes 12 seconds.
class Turntable : public Component {
    void update() override {
        constexpr float firstAngle = 200, degreesPerSecond = 30;
        node().localRotation = turnAbout(axis::up, firstAngle + float(gameTime().now()) * degreesPerSecond);
    }
};

Plate& addSlotPanel(Widget& row, std::string title) {
    Plate& panel = addPlate(row, {}, panelPlate());
    addRibbon(panel, at(Anchor::Top, {0, 26}, {190, 64}), std::move(title));
    return panel;
}

}  // namespace

TrackSelection::TrackSelection(KitMenu& menu) {
    addHeader("Pilih Mobil", menu.wayTo(menu_page::modes));
    Grid& row = addGrid(*this, centered({0, -2}, {}), Grid::oneRow, {396, 440}, {20, 0});
    // The slots come first because CarSelection below is given their pivots.
    slots_ = {addSlot(row, 0), addSlot(row, 1)};
    if (!settings().isOn("kit.split_screen"))
        addLabel(*slots_[1].panel, band(Anchor::Top, -44, 32, 20), "Di lintasan dikemudikan CPU", inkText(22));
    addRivals(row);
    carSelection =
        node().add<CarSelection>(std::vector<CarSelection::_ListOfCars>{{slots_[0].pivot}, {slots_[1].pivot}});
    // Connected in the constructor, ahead of initCarSelection in start, so that the names of the
    // first cars shown arrive too.
    carSelection->carShown.connect(
        *this, [this](int slot, const CarInfo& car) { slots_[slot].carName->setText(car.shownName()); });

    firstFocus = addButton(*this, centered({0, -294}, {320, 92}), {"Lanjut", "ui/icon/next"}, [&menu] {
        // A championship brings its own tracks, so its players skip the track page.
        menu.GoToOtherPageWithHisNumber(gameModeIs(mode::championship) ? menu_page::championships : menu_page::tracks);
    });
    // The Back button is looked up by name, so the header has to exist by now.
    ui().focus.link(node().find("Back")->get<Button>(), {0, -1}, *firstFocus);
}

TrackSelection::Slot TrackSelection::addSlot(Widget& row, int playerNumber) {
    Plate& panel = addSlotPanel(row, fmt::format("P{}", playerNumber + 1));
    addRays(panel, centered({0, 50}, {330, 330}));
    addPicture(panel, centered({0, -36}, {340, 130}), "racing/kit/turntable");
    auto& view = panel.add<CameraView>("Car", centered({0, 32}, {380, 300}));
    view.aim({0, 0.6f, -1.5f}, {0, 0.17f, 0}, 25);
    Node& pivot = view.stage().make<Turntable>("pivotToSpawnCar").node();

    // carSelection is still empty while the slots are built. The handlers capture this and read
    // the member only when pressed.
    addIconButton(panel, fmt::format("LastCar_J{}", playerNumber + 1), at(Anchor::BottomLeft, {22, 28}, {80, 86}),
                  "ui/icon/back", palette::blue, [this, playerNumber] { carSelection->lastCar(playerNumber); });
    addIconButton(panel, fmt::format("NextCar_J{}", playerNumber + 1), at(Anchor::BottomRight, {-22, 28}, {80, 86}),
                  "ui/icon/next", palette::blue, [this, playerNumber] {
                      carSelection->choose(playerNumber,
                                           carSelection->ListOfCars[playerNumber].currentCarSelection + 1);
                  });
    return {panel, pivot, addLabel(panel, band(Anchor::Bottom, 42, 60, 106), "", inkText(38).onOneLine())};
}

/// The race draws their cars, so here they are still under wraps.
void TrackSelection::addRivals(Widget& row) {
    carSelection_J4Plus = addSlotPanel(row, "Lawan");
    Grid& list = addGrid(*carSelection_J4Plus, centered({0, -8}, {}), 1, {336, 108}, {0, 12});
    for (int number = 2; number <= Game_Manager::howManyCarsInRace; ++number) {
        Plate& rival = addPlate(list, {}, wellPlate());
        PictureBox& car =
            addPicture(rival, at(Anchor::Left, {14, 0}, {150, 112}), allCars()[number * 7].portrait(), palette::navy);
        addLabel(car, fill(), "?", outlinedText(52).colored(palette::gold));
        addLabel(rival, at(Anchor::Right, {-16, 0}, {150, 60}), fmt::format("CPU {}", number), inkText(36));
        // Kept apart because this place in the race goes to the second player when two play.
        if (number == 2) secondRival_ = rival;
    }
}

void TrackSelection::start() { carSelection->initCarSelection(); }

void TrackSelection::onEnable() {
    BackFromTrackSelection();
    KitPage::onEnable();
}

void TrackSelection::BackFromTrackSelection() {
    // One player sees P1 and the rivals from CPU 2 on, two players see P1, P2 and the rivals from
    // CPU 3 on. Time trial leaves P1 alone, even if the number of players still says two.
    const bool racesAlone = gameModeIs(mode::timeTrial), inTwos = howManyPlayers() == 2;
    slots_[1].panel->show(inTwos && !racesAlone);
    secondRival_->show(!inTwos);
    carSelection_J4Plus->show(!racesAlone && !settings().isOn("kit.players_only"));
}

}  // namespace rz::racing
