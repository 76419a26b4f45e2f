/*
 * Checks how the castle record is loaded, filled up, saved and sent. enterHall enters the main
 * hall and returns the record in use there; the tests change it, save it or replace the file, and
 * enter again to see what came back. The last two call the story and experience rules directly.
 */
#include <gmock/gmock.h>

#include "castle/store/PetExperience.h"
#include "castle/store/PrincessSaveManager.h"
#include "records/CastleDefaults.h"
#include "records/SaveFiles.h"
#include "support/StoreTest.h"

namespace rz::castle {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class CastleStore : public StoreTest {
protected:
    LumoraCastlePlayerData& enterHall() { return *enter<PrincessSaveManager>("PrincessMainHall").PSD; }
    void deleteFile() { std::filesystem::remove(profile / castleFileName); }
};

TEST_F(CastleStore, AGuestKeepsProgressFromSceneToSceneAndSendsNothing) {
    LumoraCastlePlayerData& record = enterHall();
    EXPECT_TRUE(record.FirstTimePlay);
    EXPECT_TRUE(record.ListDetailPet[LumoraCastlePlayerData::giftPet].PetExist);
    record.listMQ[48] = {.MarkerID = 48, .MarkerQuotaDaily = 1, .MarkerQuot = 1};
    record.UnlockedCard = {48};
    store().PrincessSaveData();

    enterHall();
    LumoraCastlePlayerData& later = enterHall();
    // After two more entries the total is still there, but the daily count is back at 0 and the
    // badge has counted the unlocked card.
    EXPECT_EQ(later.listMQ[48].MarkerQuot, 1);
    EXPECT_EQ(later.listMQ[48].MarkerQuotaDaily, 0);
    EXPECT_EQ(later.badge(CastleBadge::SorcererCards).currentProgress, 1);
    pass(2);
    EXPECT_TRUE(host.heard().empty());
}

TEST_F(CastleStore, AnAccountWithoutEmailUploadsTheRecordAndEveryLevelButMakesNoCloudCopy) {
    newSignedInGateway();
    logIn();
    enterHall().ListDetailPet[6].PetLVL = 7;
    EXPECT_THAT(posted(10025), SizeIs(1));
    EXPECT_THAT(posted(20029), SizeIs(1));
    pass(8);
    // One upload for each of the 7 pets, spread over the seconds after entering; the last is pet 6
    // with the level set above.
    ASSERT_THAT(posted(20029), SizeIs(7));
    EXPECT_THAT(posted(20029).back(), HasSubstr("marker_id=6&marker_level=7&"));
    EXPECT_FALSE(documentInCloud().lumora_data->newSaveGames);
}

TEST_F(CastleStore, TheCloudCopyIsTakenOnlyWhenThereIsNoReadableFile) {
    newSignedInGateway();
    logIn("ibu@keluarga.example");
    enterHall().TotalScorePlayer = 700;
    store().PrincessSaveData();
    documentInCloud();
    state.sign.reset();

    // An unreadable file counts as none, so the 700 comes back from the cloud.
    replaceFile(profile / castleFileName, "damaged");
    EXPECT_EQ(enterHall().TotalScorePlayer, 700);

    // A readable file keeps the cloud out even though its own score is not used: the result is
    // neither 700 nor 5.
    saveCastleFile({.TotalScorePlayer = 5, .newSaveGames = false});
    EXPECT_EQ(enterHall().TotalScorePlayer, 0);

    // With the file gone the cloud copy is what is left, but it is not marked as saved, so the
    // score starts at 0.
    deleteFile();
    GooglePlayManager::Instance->userDetailInformation.lumora_data->isSaveGoogle = false;
    EXPECT_EQ(enterHall().TotalScorePlayer, 0);
}

TEST_F(CastleStore, AShortServerCopyIsTakenAndFilledUpForAFamilyThatNeverUsedTheCloud) {
    newGateway().adoptServerCopy(fromJson<LumoraCastlePlayerData>(Json::parse(R"({
        "newSaveGames": true, "UnlockedStory": [false], "listMQ": [{"MarkerID": 99, "MarkerQuot": 4}],
        "ListDetailPet": [{"PetExist": true, "PetLVL": 3}, {}]})")));
    const LumoraCastlePlayerData& record = enterHall();

    ASSERT_THAT(record.ListDetailPet, SizeIs(7));
    EXPECT_EQ(record.ListDetailPet[0].PetLVL, 3);
    EXPECT_EQ(record.ListDetailPet[1].PetLVL, 1);
    EXPECT_EQ(record.ListDetailPet[6].PetName, defaultCastleRecord().ListDetailPet[6].PetName);
    ASSERT_THAT(record.listMQ, SizeIs(50));
    // The entry is numbered by its place, not by the 99 it came with, and keeps its count.
    EXPECT_EQ(record.listMQ[0].MarkerID, 0);
    EXPECT_EQ(record.listMQ[0].MarkerQuot, 4);
    EXPECT_THAT(record.listPrincessBadge, SizeIs(11));
    EXPECT_THAT(record.listMGD, SizeIs(5));
    EXPECT_GT(record.DK.KnightMaxHP, 0);
}

TEST_F(CastleStore, PetsOpenStoriesAndNoneEverCloses) {
    LumoraCastlePlayerData& record = enterHall();
    // Each step starts from the stories left by the one before. Three pets open 4; in phase 0
    // seven pets open no more; going back to one pet leaves the 8 open.
    const struct {
        int phase, pets, open;
    } steps[] = {{1, 2, 2}, {1, 3, 4}, {0, 7, 4}, {1, 5, 6}, {1, 6, 6}, {1, 7, 8}, {1, 1, 8}};
    for (const auto& [phase, pets, open] : steps) {
        record.GameVersion = phase;
        for (DetailPetInfo& pet : record.ListDetailPet) pet.PetExist = pet.PetID < pets;
        store().initializeStoryUnlocked();
        EXPECT_EQ(std::count(record.UnlockedStory.begin(), record.UnlockedStory.end(), true), open) << pets << " pets";
    }
}

TEST_F(CastleStore, ScansHaveTheirOwnRuleAtALevelBoundary) {
    // At 900 + 100 = 1000 an ordinary gain reaches level 2, while a scan stays at level 1 until
    // 1000 is exceeded. A scan of 5000 climbs one level and leaves 4000. From 2323 at level 2, an
    // ordinary gain leaves 0.33 and a scan 1. On reaching level 7, the scan makes the pet an adult
    // and the ordinary gain does not.
    const struct {
        bool (*gain)(DetailPetInfo&, float);
        float level, gathered, amount, newLevel, left;
        int state = DetailPetInfo::child;
    } cases[] = {
        {gainExperience, 1, 100, 100, 1, 200},      {gainExperience, 1, 900, 100, 2, 0},
        {gainScanExperience, 1, 900, 100, 1, 1000}, {gainScanExperience, 1, 0, 5000, 2, 4000},
        {gainExperience, 2, 2300, 23, 3, 0.33f},    {gainScanExperience, 2, 2300, 23, 3, 1},
        {gainExperience, 6, 9000, 100, 7, 42},      {gainScanExperience, 6, 9000, 100, 7, 42, DetailPetInfo::adult},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        DetailPetInfo pet{.PetLVL = c.level, .petExperience = c.gathered};
        EXPECT_EQ(c.gain(pet, c.amount), c.newLevel > c.level);
        EXPECT_EQ(pet.PetLVL, c.newLevel);
        EXPECT_NEAR(pet.petExperience, c.left, 0.1);
        EXPECT_EQ(pet.PetState, c.state);
    }
}

}  // namespace
}  // namespace rz::castle
