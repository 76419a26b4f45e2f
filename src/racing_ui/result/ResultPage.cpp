/*
 * Closes a race: conclude scores it, gives the car its experience, then builds and shows the page,
 * with a rating notice on top when one is due. The constructor lays out panel, podium, figures,
 * level bar and buttons but keeps the stars and a level rise hidden. Enabling the page starts
 * celebrate, which reveals them one after another. stars_ doubles as the sign of a pass: both the
 * buttons and the opening sound go by whether it is empty.
 */
#include "racing_ui/result/ResultPage.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Interface.h"
#include "racing/flow/RacingSceneChanger.h"
#include "racing/flow/SceneNames.h"
#include "racing/garage/CarFigure.h"
#include "racing/garage/WornHelmet.h"
#include "racing/store/Markers.h"
#include "racing_ui/StarRow.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/result/RatingBanner.h"
#include "shell/scenes/ChangeScene.h"
#include "widgets/Bar.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

// Rows are picked by star count, so starsForPlace may give nothing outside 0 to 3.
struct Verdict {
    const char *title, *ordinal, *prize;
};

/// By stars.
constexpr Verdict verdicts[] = {{"Ayo Coba Lagi!", "th", "prop/chequered-flag"},
                                {"Bagus!", "rd", "prop/3rd-place-medal"},
                                {"Hebat!", "nd", "prop/2nd-place-medal"},
                                {"Juara!", "st", "prop/trophy"}};

/// The car's nose turned to the left, a little towards the child, as in its portrait.
constexpr Vec3 podiumEye{0, 0.52f, -1.1f};
constexpr float podiumTurn = 218;

// Counted from zero, and 0 as well when no car is chosen.
int chosenLevel() { return SavedScripts::chosenCar() ? SavedScripts::chosenCar()->level : 0; }

void leaveFor(const std::string& key) { UIScript::instance->leaveFor(key); }

void addFigure(Grid& rows, const char* icon, const char* caption, std::string name, std::string value) {
    Plate& row = addPlate(rows, {}, wellPlate());
    addPicture(row, at(Anchor::Left, {14, 0}, {52, 52}), icon);
    addLabel(row, at(Anchor::Left, {80, 0}, {170, 50}), caption, inkText(28).aligned(Anchor::Left));
    row.add<Label>(std::move(name), at(Anchor::Right, {-22, 0}, {190, 56}), std::move(value),
                   inkText(38).colored(palette::blue).aligned(Anchor::Right).onOneLine());
}

// Drawn, not its portrait, so that the driver wears the child's helmet here as in the race; seen as the portrait sees
// it.
void addCarOnPodium(Widget& podium, const CarInfo& car) {
    // Its top reaches in among the stars, so that a tall car in a tall helmet stands whole in front of them.
    auto& view = podium.add<CameraView>("car", centered({0, 32}, {260, 240}));
    view.aim(podiumEye, {0, 0.25f, 0}, 37.8f);
    CarFigure& figure = addCarFigure(view.stage(), car);
    figure.node().localRotation = turnAbout(axis::up, podiumTurn);
    figure.wearHelmet(wornHelmet());
}

}  // namespace

void ResultPage::conclude(int trackNumber, int place, float time) {
    UIScript& screen = *UIScript::instance;
    const Era* era = findEra(ChangeScene::namaEra);
    // Both are read before scoreRace, which moves trackLevel on after a pass, and before
    // CheckExperience, which can raise the level. The page needs the old track for another try and
    // the old level to tell whether the car has risen.
    const int racedTrack = SavedScripts::trackLevel, levelBefore = chosenLevel();
    const RaceScore score = scoreRace(era, place, time);
    prefs().setInt("currentStage", trackNumber);
    // Has to come before the page is built, as addLevel draws the level and experience that the
    // car has at that moment.
    store().CheckExperience(score.experience);

    ResultPage& page = screen.add<ResultPage>("resultUI", fill(), score, racedTrack, levelBefore);
    page.show();
    // celebrate waits a beat before it first looks at bannerRating, so setting it after show() is
    // early enough to hold back the stars. The banner joins the screen after the page and so lies
    // over it.
    if (ratingIsDue()) {
        page.bannerRating = addRatingBanner(screen);
        page.bannerRating->show();
    }
    // Without a known era the result is shown but not posted.
    if (era) screen.PostScore(trackNumber, score.points);
}

ResultPage::ResultPage(const RaceScore& score, int racedTrack, int levelBefore) {
    const int stars = starsForPlace(score.place);
    if (stars > 0) addConfetti(*this);
    panel_ = addPlate(*this, centered({0, 4}, {1000, 480}), panelPlate());
    addRibbon(*panel_, at(Anchor::Top, {0, 42}, {440, 88}), verdicts[stars].title);
    // Fills stars_, which addWaysOn reads, so it has to run before that.
    addPodium(score);
    addFigures(score);
    if (const StatusCar* car = SavedScripts::chosenCar()) addLevel(*car, car->level > levelBefore);
    addWaysOn(racedTrack);
}

void ResultPage::addPodium(const RaceScore& score) {
    const int stars = starsForPlace(score.place);
    Widget& podium = panel_->addGroup("podium", at(Anchor::Left, {34, -14}, {440, 390}));
    addPicture(podium, fill(), "racing/hub/podium");
    stars_ = addStarRow(podium, at(Anchor::Top, {0, -10}, {290, 104}), stars);
    // Hidden here and popped in one at a time by celebrate.
    for (const Ref<Widget>& star : stars_) star->hide();

    sway(addPicture(podium, centered({152, 6}, {104, 104}), verdicts[stars].prize), {.bob = 5, .rock = 6});
    sway(addPicture(podium, centered({-158, -6}, {124, 150}), stars > 0 ? "racing/vrumbo/cheer" : "racing/vrumbo/wave"),
         {.bob = 4, .period = 1});
    const StatusCar* status = SavedScripts::chosenCar();
    // The podium stays empty when no car is chosen or its name is not found.
    if (const CarInfo* car = status ? findCar(status->carName) : nullptr) addCarOnPodium(podium, *car);
    podium.add<Label>("rankTxt", centered({-22, -132}, {80, 110}), std::to_string(score.place), outlinedText(92));
    podium.add<Label>("ordinalTxt", centered({40, -118}, {70, 56}), verdicts[stars].ordinal, outlinedText(42));
}

void ResultPage::addFigures(const RaceScore& score) {
    Grid& rows = addGrid(*panel_, at(Anchor::TopRight, {-36, -60}, {}), 1, {470, 72}, {0, 10});
    addFigure(rows, "prop/stopwatch", "Waktu", "timeTxt", F_Timer(score.time));
    addFigure(rows, "prop/wrapped-gift", "Kemasan", "pointTxt", fmt::format("x{}", score.pickups));
    addFigure(rows, "prop/coin", "Score", "scoreTxt", std::to_string(score.points));
    addFigure(rows, "prop/high-voltage", "EXP", "expValueResult", fmt::format("+{}", score.experience));
}

void ResultPage::addLevel(const StatusCar& car, bool risen) {
    Widget& row = panel_->addGroup("level", at(Anchor::BottomRight, {-36, 40}, {470, 46}));
    // The share of what the current level asks for: 150 of 200 fills three quarters. The clamp
    // keeps the bar within its frame when the experience exceeds that amount.
    row.add<Bar>("exp", fill(), palette::gold, clamp01(car.exp / maxExp()[car.level]));
    Label& level = addLabel(row, fill(), fmt::format("Level {}", car.level + 1), outlinedText(30));
    // Without a rise levelUp_ stays empty and the plain level is in view at once. After one, the
    // label is hidden until celebrate pops it in.
    if (!risen) return;
    level.setText("Naik ke Level {}!", car.level + 1);
    levelUp_ = sway(level, {.pulse = 0.05f, .period = 1});
    level.hide();
}

// A failed race offers Menu, Ulangi and Cuci Muka, and Ulangi becomes wayOn_. A pass adds Lanjut,
// which takes over as wayOn_. When the era ends, Menu and Ulangi are left out and the back button
// leads to nextTrackKey.
void ResultPage::addWaysOn(int racedTrack) {
    const bool passed = !stars_.empty();
    // Only going on completes an era, so after its last track every way out is that one.
    const bool eraEnds = passed && chosenEraIsOver();
    const auto toHub = [eraEnds] { leaveFor(std::string(eraEnds ? nextTrackKey : hubScene)); };
    addBackButton(*this, toHub);

    Grid& row = addGrid(*this, centered({0, -302}, {}), Grid::oneRow, {250, 88}, {16, 0});
    const Layout cell = centered({}, row.cell);
    if (!eraEnds) {
        addButton(row, cell, {"Menu", "ui/icon/home", palette::blue}, toHub);
        wayOn_ =
            addButton(row, cell, {"Ulangi", "ui/icon/retry", passed ? palette::blue : palette::green}, [racedTrack] {
                // scoreRace has moved trackLevel on after a pass, so it is put back: racing track
                // 2 again needs 2, not 3. After a failure the value is unchanged and this has no
                // effect.
                SavedScripts::trackLevel = racedTrack;
                SavedScripts::isQualified = false;
                leaveFor(scenes().activeName());
            });
    }
    Button& wash =
        addButton(row, cell, {"Cuci Muka", "prop/soap", palette::orange}, [] { leaveFor(std::string(washScene)); });
    if (!wayOn_) wayOn_ = wash;
    if (passed) wayOn_ = addButton(row, cell, {"Lanjut", "ui/icon/next"}, [] { leaveFor(std::string(nextTrackKey)); });
}

void ResultPage::onEnable() {
    Veil::onEnable();
    ui().focus.select(wayOn_.get());
    run(celebrate());
}

// Waits in real seconds, so the show does not depend on game time running.
Routine ResultPage::celebrate() {
    constexpr float beat = 0.4f;
    playSound(stars_.empty() ? "sound/lose" : "sound/win");
    popIn(*panel_);
    float pitch = 1;
    for (const Ref<Widget>& star : stars_) {
        co_await realSeconds(beat);
        // Checked again before each star, and passed at once when there is no banner.
        co_await until([this] { return !bannerRating || !bannerRating->shown(); });
        popIn(*star);
        // The exchange hands over the old pitch and stores the next, so three stars sound at 1,
        // 1.12 and about 1.25.
        playSound("sound/star", 1, std::exchange(pitch, pitch * 1.12f));
    }
    // A level can rise without a star being earned, so this part does not hang on the loop above.
    if (!levelUp_) co_return;
    co_await realSeconds(2 * beat);
    popIn(*levelUp_);
    sparkle(*levelUp_);
    playSound("sound/level-up");
}

}  // namespace rz::racing
