/*
 * Cooks in the kitchen as a child would, by tapping a dish, reading each step's card, and
 * dragging, cutting and stirring. Most tests call enter() to set the pantry and then begin() to
 * choose a dish, which takes its ingredients at once. The item numbers start again at 1 when the
 * plating begins. The results are checked in the record, on the screen and on the server, with the
 * portions, the countdown and the ways out as the main concerns.
 */
#include <map>

#include "castle/store/PrincessSaveManager.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "minigames/cooking/CookManager.h"
#include "records/replies/Replies.h"
#include "shell/backend/Commands.h"
#include "support/Lines.h"
#include "support/PlayTest.h"

namespace rz::cooking {
namespace {

using minigames::Bahan;
using minigames::stockOf;
using enum Bahan;

class KitchenTest : public PlayTest {
protected:
    static LumoraCastlePlayerData& record() { return *castle::store().PSD; }
    static int pieces() { return world().find<CuttingBoard>()->pieceCount(); }
    static TimerProgress& timer() { return *world().find<TimerProgress>(); }

    /// With every tier open and nothing but these in the pantry.
    void enter(const std::map<Bahan, int>& stock) {
        // The first visit gives a record to change, and the second starts the kitchen from what
        // was saved. All ingredients are set to zero before the given ones are filled in, so a
        // test knows the whole stock.
        play("scene PrincessMiniGameKitchen\nwait 0.1");
        for (PrincessIngredientInfo& ingredient : record().ListPrincessIngredient) ingredient.IngredientAmount = 0;
        for (const auto& [bahan, amount] : stock) stockOf(bahan) = amount;
        record().UnlockedStory[7] = true;
        castle::store().PrincessSaveData();
        prefs().setInt(castle::LumoraBannerManager::prefBanner, 1);
        play("scene PrincessMiniGameKitchen\nwait 0.6");
    }
    void begin(std::string_view dish) { play(fmt::format("tap \"{}\"\ntap-when Masak\n{}", dish, readCard)); }
    // The same point on the screen takes an item in every step, whether to cut, mix or plate it.
    void drop(int item) { play(fmt::format("until-reachable Item{0}\ndrag Item{0} 640,430\nwait 0.4", item)); }
    // One stroke across and two down, which part a single piece into at most 2 * 3 = 6.
    void cutUp() { play("drag 420,430 860,430 0.2\ndrag 590,220 590,640 0.2\ndrag 690,640 690,220 0.2"); }
    void stir() { play("press 560,430\nmove 720,430 0.9\nmove 560,430 0.9\nrelease"); }
    /// The shortest dish, from its choice to its result.
    void cookPorridge() {
        // Porridge has nothing to cut: one item is mixed and stirred, then two are plated, with a
        // card to read before the stirring and before the plating.
        begin("Bubur");
        drop(1);
        play(readCard);
        stir();
        play(readCard);
        drop(1);
        drop(2);
    }

    static constexpr std::string_view readCard = "tap-when Mulai\nwait 0.8";
};

TEST_F(KitchenTest, EveryDishIsCookedToItsResult) {
    // `cut`, `mixed` and `plated` are the numbers of items in each step. Without help a dish
    // scores 100 for each of its portions.
    const struct {
        const char* name;
        std::map<Bahan, int> takes;
        int cut, mixed, plated, score, portions;
    } dishes[]{{"Ayam Goreng", {{Daging, 2}}, 1, 0, 4, 100, 1},
               {"Bubur", {{Gandum, 2}}, 0, 1, 2, 100, 1},
               {"Jus Jeruk", {{Jeruk, 2}}, 1, 0, 4, 100, 1},
               {"Steak", {{Daging, 4}, {Kol, 3}}, 2, 0, 4, 200, 2},
               {"Omelet", {{Daging, 3}, {Telur, 5}}, 1, 1, 4, 200, 2},
               {"Milkshake", {{Susu, 3}, {Strawberry, 4}}, 1, 1, 2, 200, 2},
               {"Sandwich", {{Daging, 6}, {Telur, 3}, {Kol, 5}}, 2, 1, 5, 300, 3},
               {"Cake", {{Gandum, 5}, {Telur, 4}, {Strawberry, 4}}, 1, 2, 2, 300, 3},
               {"Es Campur", {{Susu, 3}, {Jeruk, 5}, {Strawberry, 6}}, 2, 1, 5, 300, 3}};
    int cooked = 0;
    for (const auto& [name, takes, cut, mixed, plated, score, portions] : dishes) {
        SCOPED_TRACE(name);
        // Stocks exactly what the dish takes, so every amount must be 0 once it is chosen.
        enter(takes);
        // `cooked` is also the index into the list of foods, so the rows must stand in that list's
        // order.
        const int before = record().listPrincessFood[cooked].FoodAmount;
        begin(name);
        for (const auto& [bahan, amount] : takes) EXPECT_EQ(stockOf(bahan), 0);

        for (int item = 1; item <= cut + mixed; ++item) {
            drop(item);
            // The items to cut come first and the rest go in whole. The Cake has 1 to cut and 2 to
            // mix, so Item1 is cut up while Item2 and Item3 are just dropped.
            if (item > cut) continue;
            cutUp();
            // The board takes nothing new until the cut pieces have been cleared away.
            play("wait 2.1");
        }
        play(readCard);
        stir();
        play(readCard);
        for (int item = 1; item <= plated; ++item) drop(item);
        play(fmt::format("until \"+{} Porsi\"\nuntil {} 1\nexpect \"{}\"\ntap-when \"Masak Lagi\"", portions, score,
                         name));
        world().find<CookManager>()->BackToHall();  // a second exit must count for nothing

        EXPECT_EQ(record().listPrincessFood[cooked].FoodAmount, before + portions);
        EXPECT_EQ(record().listPrincessBadge[5].currentProgress, ++cooked);
    }
}

// The result's own title stands alone, without the step's ribbon right above it, which comes back with the dish.
TEST_F(KitchenTest, TheResultHasOneTitle) {
    enter({{Gandum, 2}});
    cookPorridge();
    play("until Selesai!\nuntil \"+1 Porsi\"\nwait 0.1\nexpect-no Selesai!");
    play("tap Close\nuntil Selesai! 2\nexpect-no Porsi");
}

TEST_F(KitchenTest, TheFairyAndTheMortarAddPortions) {
    enter({{Gandum, 2}});
    const ListMenu& steak = cookbook().Menu[3];
    // Nineteen taps add nothing to the dish's own two portions, while twenty together with the
    // fairy make five.
    EXPECT_EQ(outcomeOf(steak, false, 19), (Outcome{200, 2}));
    EXPECT_EQ(outcomeOf(steak, true, 20), (Outcome{300, 5}));

    begin("Bubur");
    play("key A\nkey A\ntap FairyButton\ntap-if FairyButton");  // the curtains' test key is off here
    // The second tap on the fairy must not cost another help.
    EXPECT_EQ(record().DF.FairyQuota, 1);
    drop(1);
    play(readCard);
    for (int i = 0; i < 20; ++i) play("tap Ulekan");
    play("expect 20x");
    stir();
    play(readCard);
    drop(1);
    timer().timeRemaining = 1;  // would run out between the last piece and the result
    drop(2);
    play("until \"+3 Porsi\"\nuntil 200 1\ntap-when Selfie\nuntil-scene PrincessChampionSelfie");
    EXPECT_EQ(record().listMGD[4].TotalMiniGamePlayed, 1);
}

TEST_F(KitchenTest, TheScoreIsPostedAlsoWhenTheSceneGoesBeforeTheProbeAnswers) {
    play("include register.play");
    enter({{Gandum, 2}});
    cookPorridge();
    play("until-reachable Selfie");
    // Leaves as soon as the result can be tapped, so that the scene goes while its score is still
    // on the way.
    world().find<CookManager>()->BackToHall();
    play("scene PrincessMiniGameKitchen\nwait 1");

    // Asks the backend itself, not the screen. The porridge's 100 must have arrived there, and the
    // short wait lets the reply come in before get().
    const Future<backend::Reply> total = backend::castleAreaScore(4).send();
    play("wait 0.2");
    EXPECT_EQ(total.get().as<RefreshScore>().value().data.area_score, 100);
}

TEST_F(KitchenTest, ADishNeedsItsTierAndEveryIngredient) {
    // Opened without enter(), which would unlock every tier.
    play("scene PrincessMiniGameKitchen\nwait 0.6\ntap-if Steak\nwait 0.5\nexpect-no \"Bahan Kurang\"\nexpect ke-4");
    // A Sandwich needs 5 Kol and is one short. A Steak needs 4 Daging and 3 Kol, so it can be
    // cooked and leaves 2 Daging.
    enter({{Daging, 6}, {Telur, 3}, {Kol, 4}});
    play("expect-no ke-4\ntap Sandwich\nexpect \"Bahan Kurang\"\nexpect \"4 / 5\"\nkey Escape\nwait 0.8\ntap Steak");
    play("expect \"Hunger +20\"\ntap-when Masak");
    world().find<CookManager>()->ConfirmSelectedFood();
    EXPECT_EQ(stockOf(Daging), 2) << "confirmed twice, taken once";
}

TEST_F(KitchenTest, TheBoardCutsAlongRealStrokesAndStaysBusyUntilCleared) {
    enter({{Daging, 4}, {Kol, 3}});
    begin("Steak");
    play("drag Item2 900,430\nwait 0.4");
    EXPECT_EQ(pieces(), 0) << "dropped beside the board";
    drop(2);
    play("drag 420,240 860,240 0.2\ndrag 440,430 540,430 0.2\ntap 640,430");
    EXPECT_EQ(pieces(), 1) << "a miss, a nick and a tap";
    // One stroke with two legs and no lift between them: the first makes two pieces of one, and
    // the way back makes three.
    play("press 520,400\nmove 760,400 0.2\nmove 520,480 0.2\nrelease");
    EXPECT_EQ(pieces(), 3) << "sawing to and fro cuts each way";

    // Item1 is offered while the cut pieces are still on the board. It must be turned away but not
    // lost, as it is dropped again below.
    play("drag 640,220 640,640 0.2\ndrag Item1 640,430 0.2\nwait 2");
    EXPECT_EQ(pieces(), 0);
    drop(1);
    EXPECT_EQ(pieces(), 1);
}

TEST_F(KitchenTest, TheCountdownRunsOnlyInPlayAndItsEndLosesTheDish) {
    enter({{Gandum, 2}});
    play("tap Bubur\ntap-when Masak\nuntil Mulai\nwait 5");
    // Five seconds behind an unread card must cost nothing.
    EXPECT_EQ(timer().timeRemaining, cookbook().countdownSeconds);
    play("tap Mulai\nwait 2\ntap Back");
    const float paused = timer().timeRemaining;
    play("wait 3\ntap \"Cara Bermain\"\nwait 3");
    EXPECT_EQ(timer().timeRemaining, paused);

    // The label shows the seconds past the full minute: 75.4 - 60 = 15.4, shown as 15.
    timer().timeRemaining = 75.4f;
    play("wait 0.1");
    EXPECT_EQ(playtest::textOf("timeText"), "15");
    timer().timeRemaining = 1;
    play("tap Mulai\nuntil \"Waktu Habis\" 2\nuntil \"Pilih Resep\" 4");
    // The ingredients are not given back, and the lost dish does not count as a game played.
    EXPECT_EQ(stockOf(Gandum), 0);
    EXPECT_EQ(record().listMGD[4].TotalMiniGamePlayed, 0);
}

TEST_F(KitchenTest, AnExtraPortionIsToldClearOfTheMortarsCount) {
    enter({{Gandum, 2}});
    begin("Bubur");
    drop(1);
    play(readCard);
    for (int tap = 0; tap < tapsForAPortion; ++tap) play("tap Ulekan");
    // Finds a live label by its exact text, or gives null.
    const auto shown = [](std::string_view text) -> const Label* {
        for (Label* label : world().scene().findAllBelow<Label>())
            if (label->live() && label->text() == text) return label;
        return nullptr;
    };
    const Label* count = shown(fmt::format("{}x", tapsForAPortion));
    ASSERT_TRUE(count && shown("Porsi ekstra!"));
    // Looks at every frame of two seconds, since the news may move. Once it has gone, the lookup
    // gives null and the frame passes; the assertion above makes sure that it was there at first.
    for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
        player().frame();
        if (const Label* news = shown("Porsi ekstra!"))
            EXPECT_TRUE(linesOf(*news).intersection(linesOf(*count)).empty()) << "frame " << frame;
    }
}

// The recipe board is the first thing a child sees in the kitchen; on no screen does the back button stand over it.
TEST(KitchenLayout, TheRecipeBoardStandsClearOfTheBackButton) {
    // Wide, wider and nearly square. Each size needs a Journey of its own, as the screen is set
    // when the journey is made, so this test does without the fixture.
    for (const IVec2& size : {IVec2{1280, 720}, IVec2{1600, 720}, IVec2{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        playtest::Journey journey({.screenSize = size});
        journey.play(
            playtest::parseScript("scene PrincessMiniGameKitchen\nuntil-reachable Back", "test", JOURNEY_FOLDER));
        const Rect back = world().scene().find("Back")->get<Widget>().screenRect();
        const Rect board = world().scene().find("RecipeBoard")->get<Widget>().screenRect();
        EXPECT_TRUE(back.intersection(board).empty());
    }
}

}  // namespace
}  // namespace rz::cooking
