/*
 * Plays the workshop's prototype scenes by script, as a player would, and then looks into their
 * nodes and components for the result. Each test starts by loading its scene and lets it run until
 * it is ready or at rest, because positions and counts read earlier would still change. Where a
 * script can't aim precisely, a test turns world positions into screen points through the main
 * camera and feeds in the touch itself.
 */
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Mouse.h"
#include "engine/scene/World.h"
#include "support/PlayTest.h"
#include "workshop/loader/ManagerPreload.h"
#include "workshop/prototypes/KitchenPieces.h"
#include "workshop/prototypes/Knife.h"
#include "workshop/prototypes/Rhythm.h"
#include "workshop/scripts/CreatureCatalogue.h"

namespace rz::workshop {
namespace {

class WorkshopScenesTest : public PlayTest {
protected:
    static Node& node(std::string_view name) { return *Ref(world().find(name)); }
};

TEST_F(WorkshopScenesTest, SecondLoaderReportsAFailedDownloadAndLoadsOnlyAtAnotherPress) {
    // The network goes off before the press and comes back only after the failure shows, so the
    // download that succeeds must come from the second press.
    play(R"(scene SecondLoader
            until "DOWNLOAD NOW"
            network off
            tap-when "DOWNLOAD NOW"
            until "DOWNLOAD FAILED"
            network on
            tap "DOWNLOAD FAILED, TRY AGAIN"
            until "DOWNLOADING  100%"
            until-no DOWNLOADING)");
    const DatabaseInformation& keys = _ManagerPreload::Instance->GameDatabase;
    EXPECT_TRUE(keys.Vrumbo_assets.empty());

    // Repeats the failure one step later, for LoadCastle. The race and castle objects checked
    // below must both be there at the end.
    play(R"(tap "Turbo Trail"
            tap START
            network off
            tap-when LoadCastle
            until "Coba lagi"
            network on
            tap LoadCastle
            until Termuat
            tap ShowRacing
            tap ShowCastle)");
    EXPECT_TRUE(world().find("Rexo_Dino"));
    EXPECT_TRUE(world().find("Sorcerer"));
}

TEST_F(WorkshopScenesTest, CreatureCatalogueShowsTheEntryItDrew) {
    // The stand-in's catalogue, which answers every number with one of these in turn.
    constexpr const char* names[] = {"Bara", "Kiki", "Rimba", "Tirta", "Pipo", "Luna"};
    play("scene Creatures\ntap-when Acak\nuntil-no Loading");
    const auto& catalogue = node("Catalogue").get<CreatureCatalogue>();
    // The first character of the shown number is a prefix and is skipped. Number 8, for example,
    // gives index 7 % 6 = 1, which is Kiki.
    const int number = parseInt(catalogue.number->text().substr(1)).value();
    EXPECT_EQ(catalogue.name->text(), names[(number - 1) % std::size(names)]);
    // Wider than a single pixel, so a real picture has arrived.
    EXPECT_GT(catalogue.picture->picture->size().x, 1);
    EXPECT_FALSE(catalogue.types.front()->text().empty());
}

TEST_F(WorkshopScenesTest, SelectionMarksOneEntryAndMakesAHiddenCar) {
    play("scene Selection\ntap-when Bara\ntap Rimba\ntap \"Buat mobil\"\nwait 0.5");
    // An entry's first child is its mark. Choosing Rimba must take it away from Bara.
    EXPECT_FALSE(node("Bara").children().front()->active());
    EXPECT_TRUE(node("Rimba").children().front()->active());
    const Node* car = world().scene().find("Rexo_Dino");
    ASSERT_TRUE(car);
    // The car exists but is switched off itself, not merely hidden by a parent.
    EXPECT_FALSE(car->activeSelf());
}

TEST_F(WorkshopScenesTest, BallJumpsUpAndRight) {
    play("scene Jump\nwait 2");
    // Taken after two seconds, when the ball lies still, so the distances below come from the jump
    // alone.
    const Vec3 rest = node("Player").position();
    play("tap Loncat\nwait 0.4");
    EXPECT_GT(node("Player").position().x, rest.x + 2);
    EXPECT_GT(node("Player").position().y, rest.y + 1.5f);
}

TEST_F(WorkshopScenesTest, CarLeansUntilItIsWithinTenDegreesOfTheSlope) {
    play("scene Slope\ntap-when Naik\nwait 1");
    // The car stops turning once it is inside ten degrees, so a lean of about 9 remains instead of
    // 0.
    EXPECT_NEAR(angleBetween(node("Car").up(), node("Plank").up()), 9, 1);
}

TEST_F(WorkshopScenesTest, NotesAreHitUnderThePointerInTheZoneAndOtherwiseMissed) {
    play("scene Rhythm\ntap-when Mulai\nwait 1.5\nkey Space");
    const RhythmManager& manager = *RhythmManager::instance;
    // The pointer isn't on the zone yet, so the press counts for nothing.
    EXPECT_EQ(manager.Hit, 0);

    // Moves the pointer onto the zone without pressing.
    input().feed(event::Finger{event::Finger::Phase::Move, Camera::main()->toScreen(node("Zone").position())});
    play("wait 1.4\nkey Space\nwait 1.4");
    // The secondary button strikes a note just as Space does: one hit each makes the two below.
    mouse::secondaryPressed();
    play("wait 0.8");
    EXPECT_EQ(manager.Hit, 2);
    EXPECT_EQ(manager.Missed, 1);
}

TEST_F(WorkshopScenesTest, FiveTouchEffectsShowAtMostAndComeFreeAgain) {
    const auto shown = [] { return std::ranges::count_if(node("RhythmManager").children(), &Node::active); };
    play("scene Rhythm\nwait 0.5");
    // One tap more than there are effects. The sixth must not make a new one.
    for (int press = 0; press < 6; ++press) player().tap({200, 400});
    EXPECT_EQ(shown(), 5);
    play("wait 2.1");
    EXPECT_EQ(shown(), 0);
}

TEST_F(WorkshopScenesTest, KitchenPiecesSettleOnlyWhereTheyBelong) {
    const auto placed = [](const char* name) { return node(name).get<KitchenPiece>().placed; };
    play("scene KitchenPieces\nwait 0.5");
    const Vec3 start = node("Susu").position();
    play("drag Susu 1000,600");
    // Dropped in the wrong place, a piece returns to exactly where it began.
    EXPECT_EQ(node("Susu").position(), start);

    // Which pieces belong depends on the dish chosen. With Steak, Ayam finds no place; after
    // Bubur, further down, it settles close to the same spot.
    play("drag Telur 600,260\ndrag Susu 450,330\ndrag Gandum 480,340\ntap Steak\ndrag Ayam 900,520\nwait 2");
    EXPECT_TRUE(placed("Susu"));
    EXPECT_FALSE(placed("Telur"));
    EXPECT_FALSE(placed("Ayam"));
    // Gandum has come to rest on top of wall2, 0.6 above its centre.
    EXPECT_NEAR(node("Gandum").position().y, node("wall2").position().y + 0.6f, 0.1f);

    play("tap Bubur\ndrag Ayam 880,500");
    EXPECT_TRUE(placed("Ayam"));
}

TEST_F(WorkshopScenesTest, WalkerGoesTheWayTheCameraLooksAndTheCameraFollows) {
    play("scene Walker\nwait 0.2");
    // Turned a quarter about the vertical, the camera looks along x, so a second of Up should
    // bring the walker to (2, 0, 0).
    node("Camera").localRotation = turnAbout(axis::up, 90);
    play("key Up 1\nwait 1");
    EXPECT_NEAR(glm::distance(node("Lark").position(), Vec3(2, 0, 0)), 0, 0.1f);
    EXPECT_NEAR(node("Camera").position().x, node("Lark").position().x, 0.01f);
}

TEST_F(WorkshopScenesTest, KnifeCutsABoxOnceAndNotBeyondItsEnds) {
    play("scene Knife\nwait 0.5");
    // The box is 5 long and centred on 0, so 2.5 is its very end and leaves nothing to cut off.
    EXPECT_FALSE(CubeCut::Cut(node("Box"), {2.5f, 0, 0}));

    // Brings the knife down at x = 1, which splits the box from -2.5 to 2.5 into 3.5 and 1.5.
    player().tap(Camera::main()->toScreen({1, -1, 0}));
    play("wait 2");
    const auto parts = node("Boxes").children();
    // Exactly two parts even after two seconds, so the knife didn't cut the pieces again. The test
    // must stop here otherwise, as the lines below index both.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_NEAR(parts[0]->localScale.x, 3.5f, 0.02f);
    EXPECT_NEAR(parts[1]->localScale.x, 1.5f, 0.02f);
}

}  // namespace
}  // namespace rz::workshop
