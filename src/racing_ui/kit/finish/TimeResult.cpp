/*
 * Fills the finishing table as cars come in and, in a championship, turns the same rows into the
 * standings. While the race runs, update polls LapCounter and passes newly finished cars to
 * fillNextRow, where the length of listCarPosition is both the number of filled rows and the index
 * of the next one. The standings button completes that list, has championshipM score it, rewrites
 * the rows with points and moves the championship on by one track. Part2 then swaps the stamp and
 * the buttons, and after the last race checkUnlock may open the next championship.
 */
#include "racing_ui/kit/finish/TimeResult.h"

#include "engine/audio/Audio.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Interface.h"
#include "racing/car/CarController.h"
#include "racing/championship/championshipM.h"
#include "racing/race/Game_Manager.h"
#include "racing/race/LapCounter.h"
#include "racing_ui/kit/GameMode.h"
#include "racing_ui/kit/LoadAScene.h"
#include "racing_ui/kit/UpdateSpriteScale.h"
#include "racing_ui/kit/finish/objStamp.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {

class ResultRow : public Plate {
public:
    explicit ResultRow(int place) : Plate(wellPlate()) {
        addPlaceMedal(*this, at(Anchor::Left, {12, 0}, {76, 76}), place);
        portrait_ = addPicture(*this, at(Anchor::Left, {96, 2}, {140, 105}), {});
        name_ = addLabel(*this, at(Anchor::Left, {248, 0}, {160, 60}), "...", inkText(38).aligned(Anchor::Left));
        value_ = addLabel(*this, at(Anchor::Right, {-22, 0}, {210, 60}), "", inkText(38).aligned(Anchor::Right));
        // An unfilled row stands faint with dots for a name, so the table shows from the start how
        // many cars are still to come.
        opacity = 0.4f;
    }

    // Called again on a filled row when the standings replace the times, so everything that
    // depends on the car is set anew, the colour included. Slots count from zero: slot 1 reads
    // "P2" for a player and "CPU 2" for a rival.
    void set(int slot, std::string value, float delay = 0) {
        const CarController& car = *Game_Manager::instance->list_Cars.at(slot);
        style.color = car.isRival ? theme().well : rgb(0xffe98a);
        const CarInfo& model = *findCar(car.node().name);
        portrait_->picture = model.portrait();
        if (car.isRival && settings().isOn("kit.car_names"))
            name_->setText(model.shownName());
        else
            name_->setText("{}{}", car.isRival ? "CPU " : "P", slot + 1);
        value_->setText(std::move(value));
        popIn(*this, delay);
    }

private:
    Ref<PictureBox> portrait_;
    Ref<Label> name_, value_;
};

TimeResult::TimeResult(LoadAScene& loading, std::function<void()> goOn) {
    add<ColorBox>("dimming", fill(), palette::navy.withAlpha(0.5f));
    txt_ScreenTitle = addHeader("Hasil Balapan");
    Plate& panel = addPlate(*this, centered({-240, 4}, {720, 476}), panelPlate());
    Grid& table = addGrid(panel, centered({0, 4}, {}), 1, {660, 96}, {0, 10});
    for (int place = 1; place <= Game_Manager::howManyCarsInRace; ++place)
        rows_.emplace_back(table.add<ResultRow>("row", {}, place));

    updateSpriteScale = add<UpdateSpriteScale>("track", centered({384, -112}, {380, 240}));
    updateSpriteScale->hide();
    addMedal();
    stamp_ = add<objStamp>("stamp", centered({384, 30}, {380, 380}));
    stamp_->node().localRotation = turnAbout(axis::forward, 10);
    addButtons(loading, goOn);
}

void TimeResult::addMedal() {
    grp_Medal = addGroup("grp_Medal");
    addConfetti(*grp_Medal);
    Plate& card = addPlate(*grp_Medal, centered({384, -100}, {440, 272}), cardPlate(palette::blue));
    addRays(card, at(Anchor::Top, {0, 20}, {220, 220}));
    sway(addPicture(card, at(Anchor::Top, {0, -20}, {140, 140}), "prop/sports-medal"), {.rock = 8});
    medalText_ = addLabel(card, band(Anchor::Bottom, 18, 92, 20), "", outlinedText(38));
    grp_Medal->hide();
}

void TimeResult::addButtons(LoadAScene& loading, const std::function<void()>& goOn) {
    Grid& row = addGrid(*this, centered({0, -298}, {}), Grid::oneRow, {340, 90}, {30, 0});
    const Layout cell = centered({}, row.cell);
    btn_MainMenu =
        addButton(row, cell, {"Menu", "ui/icon/home", palette::blue}, [&loading] { loading.VKT_LoadMenuScene(); });
    btn_Restart = addButton(row, cell, {"Main lagi", "ui/icon/retry"}, [&loading] { loading.ReloadAScene(); });
    btn_NextPage = addButton(row, cell, {"Klasemen", "prop/trophy"}, [this] { VKT_NextTrackOrRestartChampionship(); });
    // This button and the next run the same goOn and differ only in caption. Both stay hidden
    // until the standings are up, when Part2 shows one of them.
    btn_NextTrack = addButton(row, cell, {"Lanjut", "ui/icon/next"}, goOn);
    btn_RestartChampionship = addButton(row, cell, {"Ulangi", "ui/icon/retry", palette::orange}, goOn);
    btn_NextTrack->hide();
    btn_RestartChampionship->hide();

    // In a championship the points come first: leaving before them would throw the race away.
    const bool inChampionship = gameModeIs(mode::championship);
    btn_NextPage->show(inChampionship);
    btn_MainMenu->show(!inChampionship);
    btn_Restart->show(!inChampionship);
    btn_MainMenu->answersBack = true;
    firstFocus = inChampionship ? btn_NextPage : btn_Restart;
}

void TimeResult::start() { stamp_->AP_LogoAnimation("racing/kit/stamp-finish"); }

void TimeResult::update() {
    const LapCounter& laps = *LapCounter::instance;
    // A car is taken only when its place is the next to fill, so the rows fill in order. If car 0
    // came second and car 1 first within one frame, the pass skips car 0, takes car 1, and car 0
    // follows a frame later. Once the list is as long as the table no place matches, which also
    // keeps late finishers from writing times over the points.
    for (int car = 0; car < std::ssize(rows_); ++car)
        if (laps.raceFinished[car] && laps.carPosition[car] == std::ssize(listCarPosition) + 1) fillNextRow(car);
}

void TimeResult::fillNextRow(int car) {
    // The size is read before the car is appended, so it is still the index of the first empty
    // row.
    rows_.at(listCarPosition.size())->set(car, LapCounter::clockText(LapCounter::instance->carTime[car]));
    listCarPosition.push_back(car);
}

void TimeResult::VKT_NextTrackOrRestartChampionship() {
    // A press while the stamp is still dropping is ignored, not kept for later.
    if (!stamp_->VKT_CheckIfAnimationEnded()) return;
    // Cars that are still on their way count where they lie now.
    listCarPosition.resize(rows_.size());
    // Turns places by car into cars by place: carPosition {2, 1, 4, 3} gives listCarPosition {1,
    // 0, 3, 2}. Places count from one, hence the minus one.
    for (int car = 0; const int place : LapCounter::instance->carPosition) listCarPosition.at(place - 1) = car++;

    championshipM& manager = *championshipM::instance;
    const auto standings = manager.VKT_CalculateResult(listCarPosition);
    for (std::size_t place = 0; place < standings.size(); ++place)
        rows_[place]->set(standings[place].car, fmt::format("{} poin", standings[place].points), 0.1f * float(place));
    // The index moves on before the calls below, so that they look at the championship with this
    // race already behind it.
    ++manager.currentTrackInTheList;
    VKT_NextTrackOrRestartChampionship_Part2();
    // This has to follow Part2, which pops in the track picture that checkUnlock hides when the
    // medal takes that side of the page.
    if (manager.hasEnded()) checkUnlock(standings.front().car);
}

void TimeResult::VKT_NextTrackOrRestartChampionship_Part2() {
    const bool ended = championshipM::instance->hasEnded();
    txt_ScreenTitle->setText(ended ? "Final Result" : "Global Result");
    stamp_->layout = centered({384, 166}, {250, 250});
    stamp_->AP_LogoAnimation(ended ? "racing/kit/stamp-final" : "racing/kit/stamp-standings");
    updateSpriteScale->VKT_UpdateNextTrackSprite();
    popIn(*updateSpriteScale);

    Button& wayOn = ended ? *btn_RestartChampionship : *btn_NextTrack;
    btn_NextPage->hide();
    btn_MainMenu->show();
    wayOn.show();
    ui().focus.link(*btn_MainMenu, {1, 0}, wayOn);
    // The standings button, the page's first focus until now, has just been hidden, so the focus
    // is moved by hand to a button that is shown.
    firstFocus = ended ? *btn_MainMenu : wayOn;
    ui().focus.select(firstFocus.get());
}

// Players hold the first car slots, so with two players a leading car of 0 or 1 is a win. The
// applause comes before the early returns and so also greets a win that opens nothing new.
void TimeResult::checkUnlock(int leadingCar) {
    championshipM& manager = *championshipM::instance;
    const auto& championships = manager.champInventory.listOfChampionship;
    const int next = manager.currentSelectedChampionship + 1;
    const bool won = leadingCar < howManyPlayers();
    if (won) playSound("sound/applause");
    // Must precede isOpen and the name lookup: with three championships and the last one selected,
    // next is 3 and names no entry.
    if (next == std::ssize(championships)) return log::info("No more Championship not Available");
    if (manager.isOpen(next)) return;
    if (!won) return log::info("New Championship not Available");

    log::info("New Championship Available");
    manager.open(next);
    medalText_->setText("{} terbuka!", championships[next].championshipName);
    updateSpriteScale->hide();
    grp_Medal->show();
}

}  // namespace rz::racing
