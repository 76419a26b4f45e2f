/*
 * Plays the scenes around the child's face (wash, selfie and helmets) and checks how cars and
 * helmets are drawn in the hub and on the podium. Play scripts tap, wait and expect texts, and the
 * results are read from the scene's objects, the store and the static fields of SavedScripts. Wash
 * turns go through playTurn(), which rubs the screen with scrub(). The picture tests grab the
 * screen with and without a car and count the pixels that differ.
 */
#include "engine/content/Table.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CameraView.h"
#include "photo/face/FaceView.h"
#include "racing/car/CarController.h"
#include "racing/garage/CarFigure.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/CarSelection.h"
#include "racing_ui/helmets/Helmet.h"
#include "racing_ui/photo/ScreenShotManager.h"
#include "racing_ui/wash/WIpeFace.h"
#include "support/Album.h"
#include "support/PlayTest.h"

namespace rz::racing {
namespace {

class FaceScenesTest : public PlayTest {
protected:
    static WIpeFace& wash() { return *WIpeFace::instance; }
    // The name has to be in the current scene, because the result of the search is used unchecked.
    static Widget& widget(const char* name) { return world().scene().find(name)->get<Widget>(); }

    void scrub(const char* target, int strokes) {
        // The widget's rectangle is relative to the corner of the screen's area, and the press is
        // not, so that corner is added.
        const Vec2 middle = widget(target).screenRect().center() + screen().area().min;
        player().press(middle);
        // Strokes count in tens: 120 gives 12 moves, by turns 20 to the right and 20 to the left
        // of the middle, with the press held throughout.
        for (int i = 0; i < strokes; i += 10) player().move(middle + Vec2(i % 20 == 0 ? 20 : -20, 0), 10. / 60);
        player().release();
    }

    /// Plays whichever tool comes up, and returns it.
    int playTurn() {
        // The count from before the turn is kept, so the check at the end holds for a first and a
        // second turn alike.
        const int done = wash().gamefinish;
        play("tap-when Mulai\nwait 1.6");
        // The game picks the tool, so it can be read only after the turn has begun.
        const int tool = wash().stageLevel;
        if (tool == Washroom::Smell) {
            play("expect \"tap tap pada botol cologne\"\ntap Alat\ntap Alat\nwait 1.1");
        } else if (tool == Washroom::Teeth) {
            // Brushing counts only while the mouth is open. M keeps it open, so the key stays down
            // until the second scrub is over.
            scrub("teeth", 20);
            EXPECT_EQ(wash().totalWashed, 0) << "the mouth is closed";
            play("expect \"Buka mulutmu\"\nkey-down M\nwait 0.3\nexpect-no \"Buka mulutmu\"");
            scrub("teeth", 120);
            play("key-up M");
        } else {
            // The wrong part is rubbed first and must wash nothing; then the right one finishes
            // the turn.
            scrub(tool == Washroom::Face ? "hair" : "face", 20);
            EXPECT_EQ(wash().totalWashed, 0) << "that is not this turn's dirt";
            scrub(tool == Washroom::Face ? "face" : "hair", 120);
        }
        EXPECT_EQ(wash().gamefinish, done + 1);
        return tool;
    }
};

TEST_F(FaceScenesTest, FromAResultThroughWashAndSelfieToTheNextTrack) {
    play("include enter_race.play\ndrive\ntap-if Nanti\ntap-when \"Cuci Muka\"\nuntil-scene AfterRace");
    ASSERT_TRUE(SavedScripts::isQualified);
    // A copy, because the wash changes the chosen car itself.
    const StatusCar before = *SavedScripts::chosenCar();
    playTurn();
    playTurn();
    play("until \"Bersih dan Wangi!\"\nuntil \"Score berhasil\"");
    // Two completed turns score 70, where a single one scores 50.
    EXPECT_EQ(store().totalScore, 70);
    // The experience is compared only if the level is unchanged, as gaining a level may change how
    // it is counted.
    if (SavedScripts::chosenCar()->level == before.level) EXPECT_EQ(SavedScripts::chosenCar()->exp, before.exp + 20);

    play("tap-when Lanjut\ntap-when \"Ayo Foto\"\nuntil-scene \"Champion Selfie\"\ntap-when Jepret");
    play("until-reachable Simpan\nwait 0.5\ndrag Stiker0 600,300\ntap Simpan\nuntil tersimpan\nuntil-scene dinoTrack1");
    EXPECT_EQ(albumPhotos().size(), 1u);
    // A selfie saved here lands in the album but does not count towards the badge, unlike a
    // picture taken with the photo button.
    EXPECT_EQ(store().badgesList[0].badgeProgress, 0);
}

TEST_F(FaceScenesTest, EveryToolCanBePlayedAndNoneTwiceRunning) {
    std::array<bool, 4> played{};
    // Two turns a visit give at most 24 in all. The limit ends the loop if some tool never comes
    // up, and the check below then fails.
    for (int visit = 0; visit < 12 && std::ranges::count(played, false) > 0; ++visit) {
        play("scene AfterRace");
        const int first = playTurn(), second = playTurn();
        EXPECT_NE(first, second);
        played[first] = played[second] = true;
    }
    EXPECT_EQ(std::ranges::count(played, false), 0);
}

TEST_F(FaceScenesTest, TimeOutsScoreTheTurnsThatWereCompleted) {
    // The last two cases differ only in the stage: after 13 there is a way on, after 14 there is
    // none. Without a completed turn there is neither a score nor a way on.
    const struct {
        int turns, stage;
        bool qualified;
        int score;
        bool goesOn;
    } cases[]{{0, 3, false, 0, false}, {1, 13, true, 50, true}, {1, 14, true, 50, false}};
    for (const auto& expected : cases) {
        play("scene AfterRace");
        SavedScripts::isQualified = expected.qualified;
        prefs().setInt("currentStage", expected.stage);
        // The completed turn comes first, so the time-out below falls in the turn after it.
        if (expected.turns > 0) playTurn();
        // The notice must be absent after 29.5 seconds and come soon after, which pins the length
        // of a turn from both sides.
        play("tap-when Mulai\nwait 29.5\nexpect-no \"Waktu Habis\"\nuntil \"Waktu Habis\" 1");
        // Leaving before the score is counted would lose it.
        play("tap-if Menu\nwait 3.5\nuntil-scene AfterRace 0.1");
        // The last case expects 50 again, not 100: the total starts afresh with each visit.
        EXPECT_EQ(store().totalScore, expected.score);
        play(expected.goesOn ? "expect Lanjut" : "expect-no Lanjut");
    }
}

TEST_F(FaceScenesTest, TheSimpleWashCleansTheFaceAndThenTheHair) {
    play("scene SimpleWash\ntap-when Mulai");
    // 230 strokes make 23 moves. The prompt then turns to the hair, which shows that the face is
    // done.
    scrub("face", 230);
    play("expect rambutmu");
    scrub("hair", 230);
    play("expect \"Sudah bersih!\"");
}

TEST_F(FaceScenesTest, ErasOpenHelmetsWhoseVisorFollowsTheMouth) {
    play("scene CharacterCreation\nwait 0.5\nexpect \"Si Rex\"");
    // A racer of an era that is still locked is not even built into the scene.
    EXPECT_FALSE(world().scene().find("NowRacer"));
    store().presentIsUnlock = true;
    // The unlocked era is saved before the scene is loaded again, so that the new scene can find
    // it in the record.
    store().saveData();
    play("scene CharacterCreation\nwait 0.5\ntap MoveRight\nwait 1\ntap MoveRight\nuntil \"Nomor Satu\"");
    EXPECT_FALSE(world().scene().find("FutureAstro"));

    const auto& helmet = widget("helmNowRacer").node().get<Helmet>();
    // Only the helmet in view may be live; the one moved away from must have stopped.
    EXPECT_TRUE(helmet.live() && !helmet.buka && !widget("helmDinoRex").live());
    play("tap BukaMulut\nwait 0.3");
    EXPECT_TRUE(helmet.buka);
    play("tap BukaMulut\nwait 0.3");
    EXPECT_FALSE(helmet.buka) << "a second press closes the mouth again";
}

/// The helmets that a figure's driver shows: "own" for the car's own, or the looks of the one worn over it.
std::vector<std::string> helmetsOn(const CarFigure& figure) {
    // Both places are searched and everything active is listed. Comparing with a list of one name
    // thus also proves that no second helmet is shown through the first.
    std::vector<std::string> shown;
    if (figure.renderer.joint("helmet").activeSelf()) shown.emplace_back("own");
    // A figure that has tried on nothing may lack this node, and then only its own helmet can be
    // listed.
    if (const Node* worn = figure.renderer.joint("head").find("Helmet"))
        worn->forEachChild([&](const Node& look) {
            if (look.activeSelf()) shown.push_back(look.name);
        });
    return shown;
}

TEST_F(FaceScenesTest, TheChildsDriverWearsTheHelmetLastTriedOn) {
    using Shown = std::vector<std::string>;
    play("scene MainMenu\nwait 1");
    EXPECT_EQ(helmetsOn(*world().find<CarFigure>()), Shown{"own"}) << "before any was tried on";
    // A stored helmet that the choice has not, or a stored value that is no name, changes nothing.
    for (const auto& store : std::initializer_list<void (*)()>{[] { prefs().setText("WornHelmet", "Topi"); },
                                                               [] { prefs().setInt("WornHelmet", 2); }}) {
        store();
        play("scene MainMenu\nwait 1");
        EXPECT_EQ(helmetsOn(*world().find<CarFigure>()), Shown{"own"});
    }

    play("scene CharacterCreation\nwait 0.5\ntap MoveRight\nuntil \"Tanduk Tiga\"\nscene MainMenu\nwait 1");
    EXPECT_EQ(helmetsOn(*world().find<CarFigure>()), Shown{"helm:DinoTrike"});
    play("scene dinoTrack0\nwait 1");
    // The choice belongs to the child, so in a race only the car of player 1 wears it; the others
    // keep their own.
    for (const CarController* car : world().scene().findAllBelow<CarController>())
        EXPECT_EQ(helmetsOn(*car->node().findBelow<CarFigure>()),
                  car->playerNumber == 1 ? Shown{"helm:DinoTrike"} : Shown{"own"})
            << car->playerNumber;

    // Each helmet of the choice can be worn, one in place of another.
    CarFigure& figure = addCarFigure(world().scene(), allCars().front());
    for (const HelmetLook& look : loadTable<std::vector<HelmetLook>>("racing/helmets/helmets")) {
        figure.wearHelmet(look.name);
        EXPECT_EQ(helmetsOn(figure), Shown{"helm:" + look.name});
    }
}

/// Whether two pictures of the screen differ at this pixel, counted from the bottom left.
bool differs(const Image& a, const Image& b, IVec2 pixel) {
    // Image rows count from the top and `pixel` from the bottom: in a picture 100 high, y = 0 is
    // row 99.
    const int row = a.size.y - 1 - pixel.y;
    const Image::Pixel p = a.at(pixel.x, row), q = b.at(pixel.x, row);
    // The differences of the three channels are added up. Being 8 off in each makes 24 and still
    // counts as equal, so slight changes of shade are ignored.
    return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
}

/// How many pixels along the inner edge of `frame` differ between two pictures of the screen, or with `within`, how
/// many all over it where that differs from `a` too.
int changes(const Image& a, const Image& b, Rect frame, const Image* within = nullptr) {
    // Only pixels that lie wholly inside the frame are taken: a side from 10.4 to 20.6 gives
    // pixels 11 to 19.
    const IVec2 low = IVec2(glm::ceil(frame.min)), high = IVec2(glm::floor(frame.max)) - 1;
    int changed = 0;
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x)
            if (within ? differs(a, *within, {x, y}) : x == low.x || x == high.x || y == low.y || y == high.y)
                changed += differs(a, b, {x, y});
    return changed;
}

std::vector<std::string> helmetsToWear() {
    std::vector<std::string> helmets{""};
    // The looks come from the table that the game itself reads, so a helmet added there is tested
    // on every car without a change here.
    for (const HelmetLook& look : loadTable<std::vector<HelmetLook>>("racing/helmets/helmets"))
        helmets.push_back(look.name);
    return helmets;
}

TEST_F(FaceScenesTest, OnTheHubsTurntableNoCarHidesBehindTheTitleInAnyHelmet) {
    play("scene MainMenu\nwait 1");
    Node& pivot = *world().find("pivotToSpawnCar");
    // The hub's own car would otherwise be in every picture.
    for (Node* shown : pivot.children()) shown->setActive(false);
    Widget& title = world().find("Title")->get<Widget>();
    // Taken with the title but no car. Where this differs from a picture without the title is
    // where the letters are, and only those pixels are counted below.
    const Image titled = graphics().grabScreen();
    // The title stays hidden from here on, so that a car reaching into its place can be seen.
    title.hide();
    for (const CarInfo& car : allCars())
        for (const std::string& helmet : helmetsToWear()) {
            CarFigure& figure = addCarFigure(pivot, car);
            figure.wearHelmet(helmet);
            world().find<CarSelection>()->carShown(0, car);
            play("wait 0.6");
            // From the side, where a driver is seen highest, and from the front.
            for (const float turn : {0.f, 90.f}) {
                figure.node().localRotation = turnAbout(axis::up, turn);
                const Image shown = graphics().grabScreen();
                // Against the same moment without the car: the lamps behind the title glow on meanwhile.
                figure.node().setActive(false);
                const Image empty = graphics().grabScreen();
                // The figure has to be visible again for the picture at the next angle.
                figure.node().setActive(true);
                EXPECT_EQ(changes(empty, shown, title.screenRect(), &titled), 0)
                    << car.name << " " << helmet << " " << turn;
            }
            // Each figure goes before the next is added, so only one car at a time stands on the
            // turntable.
            figure.node().destroy();
        }
}

TEST_F(FaceScenesTest, OnThePodiumEveryCarStandsWholeInEveryHelmet) {
    play("scene MainMenu\nwait 1\nscene dinoTrack0\ninclude steps/start_race.play\ndrive-to-podium\nwait 3");
    const auto& view = world().find("podium")->find("car")->get<CameraView>();
    CarFigure& shown = *view.stage().findBelow<CarFigure>();
    // The turn of the car already on the podium is copied, so every car is checked at the angle
    // the player sees.
    const Quat turn = shown.node().localRotation;
    // Hidden rather than destroyed; the picture that follows is the view with no car in it.
    shown.node().setActive(false);
    const Image empty = graphics().grabScreen();
    // Whatever stands there, nothing of it is cut off by the view's edges.
    for (const CarInfo& car : allCars())
        for (const std::string& helmet : helmetsToWear()) {
            CarFigure& figure = addCarFigure(view.stage(), car);
            figure.node().localRotation = turn;
            figure.wearHelmet(helmet);
            // Without a `within` picture only the edge pixels of the view are compared. A car that
            // changes one of them reaches the edge and would be cut off there.
            EXPECT_EQ(changes(graphics().grabScreen(), empty, view.screenRect()), 0) << car.name << " " << helmet;
            figure.node().destroy();
        }
}

TEST_F(FaceScenesTest, TheNoCameraButtonCoversNeitherTheDrawnFaceNorAnotherButton) {
    for (const char* scene : {"AfterRace", "CharacterCreation", "Champion Selfie", "PrincessChampionSelfie"}) {
        play(fmt::format("scene \"{}\"\nwait 1\nuntil-reachable BukaMulut", scene));
        const auto& view = *world().scene().findBelow<photo::FaceView>();
        const Rect seen = widget("BukaMulut").screenRect();
        // The conversion may turn an axis round, so the smaller and larger corners are sorted out
        // again before they are compared.
        const Rect note{glm::min(view.toLocal(seen.min), view.toLocal(seen.max)),
                        glm::max(view.toLocal(seen.min), view.toLocal(seen.max))};
        // Beside the face, not below it: what lies under the chin is the shirt, or a helmet's rim.
        for (int point : {Face::noseTip, Face::upperLip, Face::lowerLip, Face::chin}) {
            // Only x is compared: a point level with the button's width fails even if it lies well
            // above it.
            const float x = view.point(point).x;
            EXPECT_TRUE(x < note.min.x || x > note.max.x) << scene << ": point " << point;
        }
        // Not every scene has all of these buttons; those missing or not live are passed over.
        for (const char* other : {"Back", "Jepret", "Galeri", "Bagikan", "Mulai"})
            if (Node* button = world().scene().find(other); button && button->get<Widget>().live())
                EXPECT_TRUE(seen.intersection(button->get<Widget>().screenRect()).empty()) << scene << ": " << other;
    }
}

TEST_F(FaceScenesTest, ThePhotoButtonFillsTheAlbumAndEarnsTheBadgeOnce) {
    // The saved notice has to come and go, and Back has to be reachable, before the next scene is
    // loaded.
    for (const char* scene : {"CarScan", "CharacterCreation"})
        play(
            fmt::format("scene {}\ntap-when Jepret\nuntil tersimpan\nuntil-no tersimpan\nuntil-reachable Back", scene));
    EXPECT_EQ(albumPhotos().size(), 2u);
    // Two pictures from two scenes, yet the badge advances by one only.
    EXPECT_EQ(store().badgesList[0].badgeProgress, 1);

    auto& camera = *world().scene().findBelow<ScreenShotManager>();
    camera.run(camera.GetBanner());
    play("until \"Lomba Foto\"");
    // The link is read after the banner's text has come up, because GetBanner's work goes on over
    // later frames.
    EXPECT_TRUE(camera.urlHyperlink.ends_with("/event/"));
}

}  // namespace
}  // namespace rz::racing
