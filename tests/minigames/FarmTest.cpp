/*
 * Plays the farm by dragging seeds and tools onto named slots, and checks what is kept of it: the
 * growth of a slot, stored as text in the prefs under the slot's name, the seeds and ingredients
 * in the record, and the score. Planting takes a seed and writes the entry, care brings its finish
 * nearer, and the harvest removes it. Minutes of growth are passed by moving the clock on, not by
 * waiting.
 */
#include "castle/CastleVisit.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "minigames/farm/FarmingManager.h"
#include "support/PlayTest.h"

namespace rz::farm {
namespace {

using minigames::Bahan;
using minigames::stockOf;

class FarmTest : public PlayTest {
protected:
    void enter() { play("scene PrincessMiniGameFarming\nwait 1\ntap-if Close\nwait 1"); }
    static LumoraCastlePlayerData& record() { return *castle::store().PSD; }
    static FarmSlot& slot(std::string_view name) {
        return world().find<Farmyard>()->node().find(name)->get<FarmSlot>();
    }
    // Reads the stored entry and not the slot, and value() throws if there is none that can be
    // read. Care shortens the span between start and finish: a Sapi's 960 seconds read 900 once it
    // has had its grass.
    static std::int64_t storedSeconds(std::string_view name) {
        const Growth growth = Growth::fromStored(prefs().getText(name)).value();
        return growth.FinishLifeTime - growth.StartLifeTime;
    }
};

TEST_F(FarmTest, EveryKindTakesItsTimeAndYieldsItsIngredients) {
    // Planting appends the phase's number to `phase`, and every ingredient in `yield` grows by one
    // at the harvest.
    const struct {
        const char *kind, *slot, *phase;
        int minutes;
        std::vector<Bahan> yield;
    } cases[]{{"Gandum", "Soil1", "Item3_Phase", 1, {Bahan::Gandum}},
              {"Kol", "Soil8", "Item4_Phase", 2, {Bahan::Kol}},
              {"Jeruk", "Soil15", "Item5_Phase", 3, {Bahan::Jeruk}},
              {"Strawberry", "Soil18", "Item6_Phase", 5, {Bahan::Strawberry}},
              {"Ayam", "Barn1", "Item2_Phase", 11, {Bahan::Daging, Bahan::Telur}},
              {"Sapi", "Barn9", "Item1_Phase", 16, {Bahan::Daging, Bahan::Susu}}};
    enter();
    for (const auto& [kind, name, phase, minutes, yield] : cases) {
        SCOPED_TRACE(kind);
        const int seed = rules().find(kind)->seed, seeds = record().listGardenSeed[seed].SeedAmount;
        play(fmt::format("drag {} {}\nwait 0.5", kind, name));
        EXPECT_EQ(record().listGardenSeed[seed].SeedAmount, seeds - 1);
        // The entry ends in kind, phase and two flags, so a new Gandum ends in
        // "#Gandum#Item3_Phase1#False#False". The start and the finish stand before them.
        EXPECT_TRUE(prefs().getText(name).ends_with(fmt::format("#{}#{}1#False#False", kind, phase)));
        EXPECT_EQ(storedSeconds(name), minutes * 60);
        const auto& dial = world().find(fmt::format("{}Status", name))->find("grown")->get<PictureBox>();
        EXPECT_LT(dial.sweep, 0.05f);

        // Taken before the harvest, so that the stocks can be compared with what they were.
        std::vector<int> expected;
        for (const Bahan bahan : yield) expected.push_back(stockOf(bahan) + 1);
        // The clock stops ten seconds short of the finish. For Gandum it jumps 50 of 60 seconds,
        // and after the wait some 5 are left, so the first tap must harvest nothing. The sign then
        // has to appear within 12.
        play(fmt::format("clock +{0}\nwait 4\ntap {1}\nexpect-no HARVEST\nuntil HARVEST 12\ntap {1}", minutes * 60 - 10,
                         name));
        EXPECT_EQ(dial.sweep, 1);
        for (std::size_t i = 0; i < yield.size(); ++i) EXPECT_EQ(stockOf(yield[i]), expected[i]);
        EXPECT_FALSE(prefs().has(name));
    }
    // One harvest for each of the six rows. The score also runs on through the visit, so 135 is
    // their sum.
    EXPECT_EQ(record().listMGD[3].TotalMiniGamePlayed, 6);
    EXPECT_EQ(record().listPrincessBadge[9].currentProgress, 6);
    EXPECT_EQ(playtest::textOf("Score"), "135");
}

TEST_F(FarmTest, ASignSetsItsMinutesOverItsSeconds) {
    enter();
    play("drag Strawberry Soil1\ndrag Sapi Barn1");
    // From two digits of each down to one of each, where the two halves come nearest to fitting on one line.
    for (const int later : {0, 250, 40}) {
        // The steps add up: the Strawberry's 300 seconds shrink by 250 and then 40 to about 5, and
        // the Sapi's 960 to about 665, or 11 minutes and 5 seconds.
        play(fmt::format("clock +{}\nwait 1.5", later));
        for (const char* name : {"Soil1", "Barn1"}) {
            const Label& sign = *world().find(fmt::format("{}Status", name))->findBelow<Label>();
            const std::vector<std::string> words = split(sign.text(), ' ');
            // A number and its unit for the minutes, then the same for the seconds. The line must
            // break between the two pairs.
            ASSERT_EQ(words.size(), 4u) << sign.text();
            std::vector<std::string> lines;
            for (const std::u32string& line : sign.fitted().lines) lines.push_back(encodeUtf8(line));
            EXPECT_EQ(lines, (std::vector{words[0] + " " + words[1], words[2] + " " + words[3]}));
        }
    }
}

TEST_F(FarmTest, CareCountsOnceAndTheFairyOnlyWhenSheHelps) {
    enter();
    // Nothing grows yet, so her visit must leave the quota alone.
    record().DF.FairyQuota = 1;
    play("tap FairyButton");
    EXPECT_EQ(record().DF.FairyQuota, 1);

    // Of these, just the planting and the first Grass count: 16 minutes become 15. An animal on a
    // taken slot, a second helping and an early Knife must change nothing.
    play("drag Sapi Barn1\ndrag Ayam Barn1\ndrag Grass Barn1\ndrag Grass Barn1\ndrag Knife Barn1");
    EXPECT_EQ(storedSeconds("Barn1"), 15 * 60);
    play("drag Strawberry Soil1\npress Bucket\nmove Soil1\nmove 80,120\nrelease");
    EXPECT_EQ(storedSeconds("Soil1"), 4 * 60) << "a bucket let go beside the field waters the last plot it touched";

    play("tap FairyButton");
    // She takes five minutes off. That also uses up the 4 left on Soil1, which is why a harvest
    // shows right after.
    EXPECT_EQ(storedSeconds("Barn1"), 10 * 60);
    EXPECT_EQ(record().DF.FairyQuota, 0);
    play("until HARVEST 5\ntap FairyButton\nexpect \"Scan Kartu\"\nkey Escape\nwait 0.6");

    // Two seeds were there, spent on Barn1 and Barn2, so the drag to Barn3 must plant nothing.
    play("drag Sapi Barn2\ndrag Sapi Barn3");
    EXPECT_EQ(record().listGardenSeed[0].SeedAmount, 0);
    EXPECT_FALSE(slot("Barn3").growth());
}

TEST_F(FarmTest, ASeedIsStoredBeforeTheClockAnswers) {
    enter();
    // No frame runs between the two calls, so the bucket meets a seed whose time the clock has not
    // answered yet. Kol takes 120 seconds and the bucket takes 60 off.
    slot("Soil2").Place(Pick::Kol);
    slot("Soil2").Place(Pick::Bucket);
    EXPECT_EQ(storedSeconds("Soil2"), 60);
    // Makes the late answer differ from the time the seed was stored with.
    wallClock().advance(20);
    play("wait 1");
    EXPECT_EQ(storedSeconds("Soil2"), 60) << "the late answer must not undo the watering";
}

TEST_F(FarmTest, ADamagedSlotIsEmptied) {
    play("wait 0.1");
    const std::string times = "2026-01-05T09:00:00#2026-01-05T09:01:00#";
    // In order: no text, times that cannot be read, a flag too few, a tool in place of a plant,
    // the phase of another kind, and an animal on a field plot.
    const std::string damaged[]{"",
                                "a#b#Kol#Item4_Phase1#False#False",
                                times + "Kol#Item4_Phase1#False",
                                times + "Bucket#Null#False#False",
                                times + "Kol#Item1_Phase1#False#False",
                                times + "Sapi#Item1_Phase1#False#False"};
    for (int i = 0; i < 6; ++i) prefs().setText(fmt::format("Soil{}", i + 1), damaged[i]);
    // A sound entry as the counterpart, which must outlive the same loading.
    prefs().setText("Soil7", times + "Kol#Item4_Phase3#False#True");
    enter();
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(prefs().has(fmt::format("Soil{}", i + 1))) << damaged[i];
    EXPECT_TRUE(slot("Soil7").growth()->tended && slot("Soil7").growth()->CanFarm);
}

TEST_F(FarmTest, TheFirstBarnSlotIsCopiedThroughTheRecord) {
    enter();
    play("drag Ayam Barn1\ndrag Grass Barn1\nwait 3");
    const std::string before = slot("Barn1").growth()->stored();
    slot("Barn1").SaveData(record());
    EXPECT_EQ(record().ListPSI.at(0).currentPhase, 5);
    // Her help changes the slot in between, so the two texts can match again only if LoadData
    // brings the copy back.
    play("tap FairyButton");
    slot("Barn1").LoadData(record());
    EXPECT_EQ(slot("Barn1").growth()->stored(), before);
}

TEST_F(FarmTest, EveryWayOutPostsTheVisitsPointsOnce) {
    play("include register.play");
    const auto collectACow = [this] {
        // With no help left, a tap on the fairy leads to the card question, which is the second
        // way out below.
        record().DF.FairyQuota = 0;
        // A Sapi takes 960 seconds, so 1000 ripen it in one step.
        play("drag Sapi Barn1\nclock +1000\nuntil HARVEST\ntap Barn1");
    };
    enter();
    collectACow();
    play("tap Back\ntap-when \"Ke Istana\"\ntap-if \"Ke Istana\"\nuntil-scene PrincessMainHall");
    enter();
    EXPECT_EQ(playtest::textOf("Score"), "100");

    collectACow();
    play("tap FairyButton\ntap-when \"Scan Kartu\"\nwait 2");
    enter();
    // The first cow's 100 and the second's. Points posted twice on the way out would show here as
    // a higher total.
    EXPECT_EQ(playtest::textOf("Score"), "200");
}

TEST_F(FarmTest, TheHowToShowsThePrincessWhoFarmsWithTheChild) {
    play("wait 0.1");
    // Has to be set before the scene opens, as the tutorial is looked at right after that.
    castle::visit().SelectedPrincessInt = 1;
    play("scene PrincessMiniGameFarming\nwait 1");
    const auto pictures = world().find("PanelTutorial")->findAllBelow<PictureBox>();
    const auto shows = [&](const char* picture) {
        return std::ranges::any_of(pictures, [&](PictureBox* box) { return box->picture == PictureRef(picture); });
    };
    EXPECT_TRUE(shows("castle/cast/melati/happy"));
    EXPECT_FALSE(shows("castle/cast/luna/happy"));
}

}  // namespace
}  // namespace rz::farm
