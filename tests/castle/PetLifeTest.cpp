/*
 * Checks how pets live in the hall: hunger and feeding, presents and quizzes, time away, death,
 * growing up, and how a pet moves and shows its needs. Most tests write straight into the saved
 * record, call reenter() so that the hall is built from it, and then compare the record or the
 * live pet after some game time. Changes to the record that the hall reads on opening must
 * therefore come before reenter(). The card test at the end runs journeys of its own, because it
 * needs several screen sizes.
 */
#include "castle/HallTest.h"
#include "castle/hall/PrincessParentQuiz.h"
#include "engine/render/Camera.h"

namespace rz::castle {
namespace {

// Each test starts from the hall that HallTest opens, with Luna as the pet that is there from the
// beginning.
class PetLifeTest : public HallTest {
protected:
    // Sums the seeds of all kinds, so a test need not know which kind a reward gave.
    static int seeds() {
        int count = 0;
        for (const GardenSeedInfo& seed : record().listGardenSeed) count += seed.SeedAmount;
        return count;
    }
    /// Waits for Luna's bubble, and taps it as if it held that.
    void tapBubble(PetIcon icon) {
        reenter();
        // Waits for a bubble the pet shows by itself; an icon that sorts before Present, whatever
        // it means, does not end the wait.
        waitUntil([] { return pet(luna).currentEmoShown >= PetIcon::Present; }, 100);
        // The icon is swapped before the tap, so the tap acts on the wanted kind and no test
        // depends on which one was drawn.
        pet(luna).currentEmoShown = icon;
        bringForward(luna);
        play("wait 0.1\ntap PetEmoji");
    }
    void answer(bool rightly) {
        // True when JawabanA is the one to tap first. With CorrectAnswer 0 and rightly false, the
        // comparison is true == false, so JawabanB, the wrong one, goes first.
        const bool first = (world().find<PrincessParentQuiz>()->CorrectAnswer == 0) == rightly;
        // The second tap comes too late to count.
        play(first ? "tap JawabanA\ntap JawabanB\nwait 3" : "tap JawabanB\ntap JawabanA\nwait 3");
    }
};

TEST_F(PetLifeTest, AHungryPetWalksToTheTableAndEatsTheBestOfTheFirstFiveFoods) {
    // Foods 0 to 4 are within the first five and food 8 is beyond them, so a pet that looked
    // through the whole list could pick 8 and fail the check below.
    for (const int food : {0, 1, 2, 3, 4, 8}) record().listPrincessFood[food].FoodAmount = 2;
    entry(luna).petHunger = 20.4f;
    reenter();
    waitUntil([] { return pet(luna).currentEmoShown == PetIcon::Hunger; }, 3);
    waitUntil([] { return !pet(luna).Hungry(); }, 45);
    // Entering the hall costs 0.4, as the time-away test also expects, so 20.4 becomes 20, and a
    // meal worth 50 brings it to 70.
    EXPECT_NEAR(entry(luna).petHunger, 70, 0.01);
    // One portion of food 4 is gone and the others checked still hold 2, so she ate once and from
    // one food.
    for (const int food : {0, 3, 4, 8}) EXPECT_EQ(record().listPrincessFood[food].FoodAmount, food == 4 ? 1 : 2);
    play("tap Kanan\nuntil x1 2\nwait 3");
    EXPECT_NE(pet(luna).currentEmoShown, PetIcon::Hunger);
}

TEST_F(PetLifeTest, PresentsAndRightAnswersGiveSeedsAndPoints) {
    // Runs act and checks that the seeds gained lie between least and most, that each seed brought
    // 10 points (4 seeds, 40 points), and that no window is left open over the hall.
    const auto expectGain = [&](int least, int most, const std::function<void()>& act) {
        const int seedsBefore = seeds(), totalBefore = total();
        act();
        const int gain = seeds() - seedsBefore;
        EXPECT_TRUE(gain >= least && gain <= most) << gain;
        EXPECT_EQ(total() - totalBefore, 10 * gain);
        EXPECT_FALSE(hallController().OpenUI);
    };
    expectGain(2, 3, [&] { tapBubble(PetIcon::Present), play("wait 2"); });
    expectGain(4, 5, [&] { tapBubble(PetIcon::Question), answer(true); });
    // A wrong answer taps the right one straight afterwards, so a second tap that counted would
    // show up here as a gain.
    expectGain(0, 0, [&] { tapBubble(PetIcon::Question), answer(false); });
    expectGain(0, 0,
               [&] { tapBubble(PetIcon::Question), play("expect 15\nwait 14\nexpect Kuis\nwait 3\nexpect-no Kuis"); });
    // Leaving the quiz with Escape earns nothing, just as letting its time run out does.
    expectGain(0, 0, [&] { tapBubble(PetIcon::Question), play("key Escape\nexpect-no Kuis\nwait 2"); });
    // The answer has earned it, even if the pet that asked is gone by the time the quiz closes.
    expectGain(4, 5, [&] {
        tapBubble(PetIcon::Question);
        // Taps the right answer without answer(), because the pet has to vanish between the tap
        // and the closing of the quiz, and answer() waits through both.
        play(world().find<PrincessParentQuiz>()->CorrectAnswer == 0 ? "tap JawabanA" : "tap JawabanB");
        pet(luna).node().destroy();
        play("wait 3");
    });
}

TEST_F(PetLifeTest, AnAdditionThatFailsShowsNoPoints) {
    const int before = total();
    // The request starts while the network is on and loses it 0.3 seconds later, so it fails
    // midway.
    TotalScorePlayerOnline::instance->addScoreOnline(70);
    // The probe has got through by now, and the post will not.
    play("wait 0.3\nnetwork off\nwait 2\nexpect-no +70");
    EXPECT_EQ(total(), before);
}

TEST_F(PetLifeTest, TimeAwayCountsOnceAndOnlyForPetsThatWereThere) {
    const float hunger = entry(luna).petHunger;
    play("clock +3600");
    // The hour passes before pet 0 exists, so the next entry may charge it to Luna but not to pet
    // 0.
    entry(0).PetExist = true;
    reenter();
    // One hour makes twelve steps of 0.3, or 3.6, and the entry itself takes another 0.4, so Luna
    // loses 4 in all.
    EXPECT_NEAR(entry(luna).petHunger, hunger - 12 * 0.3f - 0.4f, 0.01);
    EXPECT_NEAR(entry(0).petHunger, 99.6, 0.01);
    // Setting the clock back a day must neither feed her nor count as time away; the second entry
    // adds just its own 0.4, which makes 0.8.
    play("clock +-86400");
    reenter();
    EXPECT_NEAR(entry(luna).petHunger, hunger - 12 * 0.3f - 0.8f, 0.01);
}

TEST_F(PetLifeTest, AMonthAloneKillsAllButTheGiftPetWhichCanBeFedAgain) {
    entry(0).PetExist = entry(3).PetExist = true;
    reenter();
    // Thirty days, in seconds.
    play("clock +2592000");
    reenter();
    play("until \"Fire Bomb Bear Telah Mati\" 6\ntap-when Oke\nuntil \"Mermaid Telah Mati\" 1\ntap-when Oke");
    play("wait 1\nexpect-no Mati");
    // A dead pet's needs go back to full in the record, so it starts afresh if it ever returns.
    EXPECT_EQ(entry(0).petHunger, 100);
    EXPECT_EQ(entry(luna).petHappiness, 0);
    // Luna's hunger has run down to 0, and one meal of 50 brings it to exactly 50.
    waitUntil([] { return entry(luna).petHunger == 50; }, 45);

    // As a scan brings it back, much later.
    play("clock +2592000");
    // Set after the clock has moved, so the second month is not held against the returning pet.
    entry(0).PetExist = true;
    reenter();
    EXPECT_TRUE(pet(0).alive);
}

TEST_F(PetLifeTest, ReadyPetsGrowUpOneAfterTheOther) {
    for (const int id : {2, 4}) entry(id).PetExist = true, entry(id).PetLVL = 7;
    reenter();
    play(
        "expect \"Rimba Sudah Siap\"\nexpect \"Rimba · Dragon\"\ntap-when Ubah\nuntil \"akan Menjadi Dewasa\"\nwait "
        "15");
    // The ceremony has been running for 15 seconds, yet the state changes only once the player
    // goes back to the castle.
    EXPECT_EQ(entry(2).PetState, DetailPetInfo::child);
    play("tap-when \"Ke Istana\" 3\nuntil \"Pipo Sudah Siap\"\ntap-when Close");
    EXPECT_EQ(entry(2).PetState, DetailPetInfo::adult);
    // Closing the offer leaves pet 4 a child; the next entry lets it grow up.
    EXPECT_EQ(entry(4).PetState, DetailPetInfo::child);
    reenter();
    play("until \"sudah Menjadi Dewasa\"");
    EXPECT_EQ(entry(4).PetState, DetailPetInfo::adult);
}

TEST_F(PetLifeTest, ATouchedPetCarriesOnAndNobodyLeavesTheStrip) {
    bringForward(luna);
    play("wait 0.1\ntap \"Pet 5\"");
    EXPECT_TRUE(pet(luna).Touched);
    waitUntil([] { return !pet(luna).Touched; }, 4);
    // A single walk may happen to lead away from the end of the strip, so the same start close to
    // it is tried thirty times.
    for (int attempt = 0; attempt < 30; ++attempt) {
        pet(luna).node().localPosition.x = -9;
        play("wait 4");
        ASSERT_GT(pet(luna).node().localPosition.x, -9.5f);
    }
}

// The card of needs over a pet stays whole in the view while the pet is in it, pointing down at the pet, and the bubble
// beside the pet stays where it can be tapped.
TEST(PetCard, StaysInTheViewAboveAPetAtItsEdge) {
    for (const IVec2& size : {IVec2{1280, 720}, IVec2{1600, 720}, IVec2{1024, 768}}) {
        playtest::Journey journey({.screenSize = size});
        const auto play = [&](std::string_view script) {
            journey.play(playtest::parseScript(script, "test", JOURNEY_FOLDER));
        };
        play("include enter_hall.play");
        PetBehaviourScript& luna =
            world().scene().find(fmt::format("Pet {}", LumoraCastlePlayerData::giftPet))->get<PetBehaviourScript>();
        const Camera& camera = *Camera::main();
        const Rect view = camera.area();
        for (const float along : {0.01f, 0.5f, 0.99f}) {
            SCOPED_TRACE(fmt::format("{}x{}, {} across", size.x, size.y, along));
            const Vec3 place = luna.node().position();
            // A fraction of the view's width in screen pixels; 0.01 puts the pet almost on the
            // left edge and 0.99 almost on the right.
            const float x = glm::mix(view.min.x, view.max.x, along);
            // Converted at the pet's own depth, and only x is taken over, so the pet keeps its
            // height and distance.
            luna.node().setPosition({camera.toWorld({x, 0}, place.z).x, place.y, place.z});
            journey.player().frame();
            const Widget& card = *luna.node().find("Stats")->get<PetSigns>().StatsSlider;
            const Rect shown = card.screenRect();
            EXPECT_GE(shown.min.x, view.min.x);
            EXPECT_LE(shown.max.x, view.max.x);
            EXPECT_LT(shown.size().x, 0.2f * view.size().x);
            const Rect tail = card.node().find("Tail")->get<Widget>().screenRect();
            // Near an edge the card is held back inside the view while its tail still has to
            // follow the pet, so the tail may be off by up to 30 percent of the card's width.
            EXPECT_NEAR(tail.center().x, x, 0.3f * shown.size().x) << "the tail points at the pet";
            // Screen y grows upward here, so below the card means a smaller y; 3 pixels of overlap
            // are allowed.
            EXPECT_LE(tail.max.y, shown.min.y + 3) << "below the card";
            const Vec3 bubble = luna.node().find("PetEmoji")->position();
            // Looks 0.68 world units to either side of the bubble's position, so a bubble half
            // outside the view fails too.
            for (const float side : {-0.68f, 0.68f}) {
                const float reach = camera.toScreen(bubble + axis::right * side).x;
                EXPECT_TRUE(reach >= view.min.x && reach <= view.max.x) << "its bubble can be tapped";
            }
        }
    }
}

}  // namespace
}  // namespace rz::castle
