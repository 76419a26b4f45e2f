/*
 * Checks the bookkeeping after a pet game and the odds of the bath viruses without playing either.
 * The first test passes scores through `recordPetGame` into a fresh default record and compares
 * what each area changes. The second draws many times at chosen moments and compares the counts
 * with the expected shares.
 */
#include "minigames/bath/BathRules.h"
#include "minigames/frame/PetGameRules.h"
#include "records/CastleDefaults.h"
#include "support/EngineTest.h"

namespace rz::minigames {
namespace {

using PetGameRulesTest = EngineTest;

TEST_F(PetGameRulesTest, EachGameWritesItsOwnShareOfTheRecord) {
    struct Case {
        MinigameArea area;
        float score;
        int stored, topLevelScore;
        float experience, hygiene, happiness;
        int badgeAfterTwelve;
    };
    using enum MinigameArea;
    // Study halves the whole score, 39 giving 19, while Runner halves the unrounded 25.9 to 12.95
    // though it stores 25. A bath scoring 0 leaves hygiene at 95.
    for (const Case& game :
         {Case{Bath, 26, 26, 0, 26, 100, 50, 10}, Case{Bath, 0, 0, 0, 0, 95, 50, 10},
          Case{Study, 39, 39, 39, 19, 95, 60, 10}, Case{Runner, 25.9f, 25, 25, 12.95f, 95, 60, 12}}) {
        SCOPED_TRACE(game.score);
        LumoraCastlePlayerData record = defaultCastleRecord();
        DetailPetInfo& pet = record.ListDetailPet[3];
        pet.petHygiene = 95;
        pet.petHappiness = 50;

        recordPetGame(record, rulesOf(game.area), 3, game.score);
        EXPECT_EQ(detailOf(record, game.area).MiniGameScore, game.stored);
        EXPECT_EQ(record.ScoreMiniGame[int(game.area)], game.topLevelScore);
        EXPECT_FLOAT_EQ(pet.petExperience, game.experience);
        EXPECT_EQ(pet.petHygiene, game.hygiene);
        EXPECT_EQ(pet.petHappiness, game.happiness);

        const PrincessBadgeInfo& badge = record.listPrincessBadge[6 + int(game.area)];
        // One game is already recorded, so eleven more make twelve; Bath and Study stop counting
        // at 10.
        for (int played = 1; played < 12; ++played) {
            EXPECT_EQ(badge.BadgeUnlocked, played >= 10);
            recordPetGame(record, rulesOf(game.area), 3, game.score);
        }
        EXPECT_EQ(badge.currentProgress, game.badgeAfterTwelve);
    }
}

TEST(BathRulesTest, VirusesGetRicherWithEachThirdOfTheClock) {
    using Shares = std::array<int, bath::typeCount>;
    Random random(1);
    for (const auto& [secondsLeft, percent] :
         {std::pair{41, Shares{50, 50}}, {40, {33, 33, 33}}, {21, {33, 33, 33}}, {20, {0, 20, 20, 20, 40}}}) {
        Shares drawn{};
        for (int i = 0; i < 10000; ++i) ++drawn.at(bath::drawVirusType(bath::phaseAt(secondsLeft, 60), random));
        // Of 10000 draws, 20 percent means 2000, give or take 200; a type with no share must not
        // come once.
        for (int type = 0; type < bath::typeCount; ++type)
            EXPECT_NEAR(drawn[type], percent[type] * 100, percent[type] > 0 ? 200 : 0)
                << secondsLeft << " s, type " << type;
    }
}

}  // namespace
}  // namespace rz::minigames
