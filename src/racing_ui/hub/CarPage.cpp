/*
 * Lets the child choose a car and shows its level and strengths. Each opening fills the carousel
 * with the cars that can be chosen. Centring a card tells the showroom's CarSelection, whose
 * carShown signal comes back to DisplayStatus and fills the panel, so the panel follows the
 * selection and not the carousel itself. The counts of papa and mama helpers are kept in UIScript,
 * outside the page.
 */
#include "racing_ui/hub/CarPage.h"

#include "engine/core/Text.h"
#include "racing/flow/SceneNames.h"
#include "racing/store/Markers.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/hub/Cards.h"
#include "racing_ui/hub/Hub.h"
#include "racing_ui/hub/Showroom.h"

namespace rz::racing {
namespace {

constexpr int mostAssists = 5;

// Growth is linear on the base value and does not compound: 8 at level 2 with 5 percent gives 8 +
// 8 * 2 * 5 / 100 = 8.8. Level 0 leaves the value as it is.
float atLevel(float stat, int level, float percentPerLevel) {
    return stat + stat * float(level) * percentPerLevel / 100;
}

Bar& addStat(Grid& rows, const char* icon, const char* caption, Color color) {
    Widget& row = rows.addGroup(caption, {});
    addPicture(row, at(Anchor::Left, {}, {54, 54}), icon);
    addLabel(row, at(Anchor::TopLeft, {68, 0}, {200, 30}), caption, {.size = 23, .align = Anchor::Left});
    return addBoardBar(row, at(Anchor::BottomRight, {0, 2}, {272, 24}), color);
}

void showAssists(Label& label, int count) {
    label.setText("{}/{}", count, mostAssists);
    // The label's parent is taken to be its pill, so the icon goes away together with the number
    // when there is nothing to count.
    label.parent()->show(count > 0);
}

}  // namespace

CarPage::CarPage(Hub& hub) : Page(hub) {
    addHeader("Pilih Mobil", to(&Hub::MainMenu));
    scan_ = addScanButton(std::string(carScanScene));
    addPanel();
    papa_ = addPill(*this, at(Anchor::TopLeft, {24, -132}, {160, 64}), "racing/vrumbo/papa-face", "");
    mama_ = addPill(*this, at(Anchor::TopLeft, {24, -204}, {160, 64}), "racing/vrumbo/mama-face", "");
    carousel_ = addCardCarousel(*this, "SelectCar");
    forward_ = addForwardButton({"Lanjut", "ui/icon/next"}, to(&Hub::SelectPowerUp));

    CarSelection& cars = hub.showroom->cars();
    // The selection is captured by reference, so it has to outlive this callback.
    carousel_->onCentred = [&cars](int number) { cars.NextCar(number); };
    cars.carShown.connect(*this, [this](int, const CarInfo& car) { DisplayStatus(car); });
}

void CarPage::addPanel() {
    Plate& panel = addPlate(*this, centered({410, 26}, {396, 386}), boardPlate());
    carName = panel.add<Label>("carName", at(Anchor::TopLeft, {28, -20}, {250, 66}), "",
                               TextStyle{46, palette::gold}.aligned(Anchor::Left).onOneLine());
    Plate& level = addPlate(panel, at(Anchor::TopRight, {-22, -16}, {80, 82}), buttonPlate(palette::orange));
    addLabel(level, band(Anchor::Top, -5, 24), "Level", outlinedText(18));
    levelCar = level.add<Label>("levelCar", band(Anchor::Bottom, 8, 48), "", outlinedText(40));

    // Four rows of 58 with three gaps of 10 take 262, and with the margin of 24 they reach 286 of
    // the panel's 386. The remaining 100 hold the name and the level plate, which ends 98 below
    // the top.
    Grid& rows = addGrid(panel, at(Anchor::Bottom, {0, 24}, {}), 1, {340, 58}, {0, 10});
    speedSlider = addStat(rows, "prop/rocket", "Kecepatan", palette::orange);
    accSlider = addStat(rows, "prop/high-voltage", "Akselerasi", palette::green);
    handlingSlider = addStat(rows, "prop/wheel", "Kendali", palette::sky);
    expSlider = addStat(rows, "prop/glowing-star", "EXP", palette::gold);
    // addStat returns the bar, so the row around it is reached through the parent; the number then
    // stands to the right of the caption.
    expValue = expSlider->parent()->add<Label>("expValue", at(Anchor::TopRight, {}, {190, 30}), "",
                                               TextStyle{23, palette::gold}.aligned(Anchor::Right));
}

void CarPage::opened() {
    hub.showroom->showCarInItsEra();
    countAssists();
    carousel_->clear();
    const std::vector<int> cars = choosableCars();
    for (const int index : cars) addCard(*carousel_, cardOf(SavedScripts::carList[index]));
    // The carousel counts places among the choosable cars, not indices in carList. If cars 0 and 3
    // can be chosen, car 3 stands at place 1.
    carousel_->startAt(choosablePlaceOf(SavedScripts::selectCarIndex));
    // Without a car to race there is no way on, only the scan that brings one.
    forward_->show(!cars.empty());
    firstFocus = cars.empty() ? scan_ : forward_;
    if (cars.empty()) showNoCar();
}

void CarPage::countAssists() {
    for (const StatusSpesial& special : SavedScripts::statSpesials) {
        const bool papa = contains(special.SpecialName, "PAPA");
        // Other specials and those with nothing left are passed over. A name with both words
        // counts for papa, because that test decides below.
        if (special.jumlah <= 0 || !(papa || contains(special.SpecialName, "MAMA"))) continue;
        int& count = papa ? UIScript::jumlahPapa : UIScript::jumlahMama;
        // The total stops at five: 3 and a jumlah of 4 give 5. The inner limit cuts a huge jumlah
        // down before the addition, so the sum cannot overflow.
        count = std::min(count + std::min(special.jumlah, mostAssists), mostAssists);
    }
    showAssists(*papa_, UIScript::jumlahPapa);
    showAssists(*mama_, UIScript::jumlahMama);
}

// The labels and bars keep what the last car put there, so each one is reset. DisplayStatus shows
// the level plate again once there is a car.
void CarPage::showNoCar() {
    carName->setText("Belum ada mobil");
    levelCar->parent()->hide();
    expValue->setText("");
    for (Bar* bar : {speedSlider.get(), accSlider.get(), handlingSlider.get(), expSlider.get()}) bar->value = 0;
}

void CarPage::DisplayStatus(const CarInfo& car) {
    const StatusCar* chosen = SavedScripts::chosenCar();
    if (!chosen) log::warning("{} is on show, but the store holds no chosen car: shown at the first level", car.name);
    const StatusCar status = chosen ? *chosen : StatusCar{.carName = car.name};
    // Levels count from 0: the first reads entry 0 of the table and is shown as 1. The level is
    // used as an index without a check, so it must lie within the table.
    const float needed = maxExp()[status.level];
    carName->setText(car.shownName());
    levelCar->setText("{}", status.level + 1);
    levelCar->parent()->show();
    // Each divisor is the value that fills its bar. A speed of 8 at level 2 becomes 8.8 and fills
    // 0.88 of it; anything above 10 shows as full. Handling grows by 2 percent a level, the other
    // two by 5.
    speedSlider->value = clamp01(atLevel(car.MaxSpeed, status.level, 5) / 10);
    handlingSlider->value = clamp01(atLevel(car.CarRotationSpeed, status.level, 2) / 7);
    accSlider->value = clamp01(atLevel(car.carAcc, status.level, 5) / 2);
    expSlider->value = clamp01(status.exp / needed);
    expValue->setText("{}/{}", status.exp, needed);
}

}  // namespace rz::racing
