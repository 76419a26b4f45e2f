/*
 * Calls the grant methods of PrincessScanManager directly, without camera or screen, with entries
 * from the card tables. A scan first counts the marker and then grants. The effects are checked in
 * the stored record, in `news`, which collects what PopUpInfo reports, and in the commands posted
 * to a local host, for which time has to pass first.
 */
#include <gmock/gmock.h>

#include "castle/store/PrincessSaveManager.h"
#include "scan/castle/PrincessScanManager.h"
#include "support/StoreTest.h"

namespace rz::scan {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class ScanRewards : public StoreTest {
protected:
    // Account and host are set before the scene is entered, and the store comes before `rewards`,
    // whose grants the tests read back from the store's record.
    void SetUp() override {
        logIn();
        settings().set("content.host", host.url());
        host.answer("/ping", {});
        enter<castle::PrincessSaveManager>("Scan");
        rewards = scene().make<PrincessScanManager>("Rewards");
        rewards->PopUpInfo.connect(*rewards, [this](bool isNew, const ScanVariabelScript&) { news.push_back(isNew); });
    }

    static LumoraCastlePlayerData& record() { return *castle::store().PSD; }
    static ScanVariabelScript card(int marker) { return castleCards().scanRecords().at(marker); }
    // Packagings stand behind all the markers in the same table, so packaging 2 is entry
    // markerCount + 2.
    static ScanVariabelScript packaging(int id) { return card(LumoraCastlePlayerData::markerCount + id); }
    // `grant` is the method that fits the kind of card; the caller has to pick the right one.
    void scan(int marker, void (PrincessScanManager::*grant)(const ScanVariabelScript&)) {
        rewards->addMarker(marker);
        (*rewards.*grant)(card(marker));
    }

    Ref<PrincessScanManager> rewards;
    std::vector<bool> news;
};

TEST_F(ScanRewards, APetCardGivesItsStatsOnceButIsCountedAndReportedEveryTime) {
    for (const int marker : {3, 7, 3}) scan(marker, &PrincessScanManager::addPetStatsTemp);
    const DetailPetInfo& pet = record().ListDetailPet[0];
    EXPECT_TRUE(pet.PetExist && pet.PetRare2);
    // The health of card 3 is added to the base of 100 a single time, although the card was
    // scanned twice.
    EXPECT_EQ(pet.PetMaxHP, 100 + card(3).petMaxHP);
    EXPECT_EQ(pet.petExperience, card(3).petExp);
    EXPECT_THAT(news, ElementsAre(true, true, false));
    EXPECT_EQ(record().listMQ[3].MarkerQuot, 2);
    EXPECT_THAT(record().UnlockedCard, ElementsAre(3, 7));

    pass(1);
    // %2C is a comma in a form, so this is the list "3,7". Each post has the whole list so far,
    // which is why the third scan sends the same one again.
    const auto both = StartsWith("user_key=K&marker_id=3%2C7&");
    EXPECT_THAT(posted(20022), UnorderedElementsAre(StartsWith("user_key=K&marker_id=3&"), both, both));
}

TEST_F(ScanRewards, KnightAndFairyGainOnEveryScanUpToTheirCapsAndTheSorcererOnce) {
    // Both start from zero, so the numbers below are pure gains: 50, 50, 70 and 30 for the knight,
    // 1, 3 and 1 for the fairy.
    record().DK.KnightHP = record().DF.FairyQuota = 0;
    std::vector<float> health;
    for (const int marker : {45, 45, 46, 47}) {
        scan(marker, &PrincessScanManager::addKnightStats);
        health.push_back(record().DK.KnightHP);
    }
    EXPECT_THAT(health, ElementsAre(50, 100, 170, 200));
    EXPECT_THAT(news, ElementsAre(true, false, true, true));

    std::vector<int> helps;
    for (const int marker : {42, 44, 43}) {
        // Checked before each scan, so the badge must wait for the last of the six cards.
        EXPECT_FALSE(record().badge(CastleBadge::KnightAndFairyCards).BadgeUnlocked);
        scan(marker, &PrincessScanManager::addFairyStats);
        helps.push_back(record().DF.FairyQuota);
    }
    EXPECT_THAT(helps, ElementsAre(1, 4, 5));
    EXPECT_TRUE(record().badge(CastleBadge::KnightAndFairyCards).BadgeUnlocked);

    for (const int marker : {48, 49, 49}) scan(marker, &PrincessScanManager::addVillainStats);
    EXPECT_EQ(record().DS.WeakenedSorcererQuota, 3);
    EXPECT_EQ(record().DF.FairyQuota, 5);
    EXPECT_TRUE(record().badge(CastleBadge::SorcererCards).BadgeUnlocked);
}

TEST_F(ScanRewards, TheLastCardUnlocksTheCollectorsBadge) {
    for (int marker = 0; marker < 50; ++marker) {
        // Looks at the state before this marker is added. Cards 0 to 41 are the pets, so the badge
        // is there from round 42 on, while the one for all cards has to wait for the fiftieth.
        EXPECT_EQ(record().badge(CastleBadge::PetCards).BadgeUnlocked, marker >= 42);
        EXPECT_FALSE(record().badge(CastleBadge::AllCards).BadgeUnlocked);
        rewards->addMarker(marker);
        if (card(marker).MarkerType == enumMarkerType::Pet) rewards->AddPetMarker(card(marker));
    }
    EXPECT_TRUE(record().badge(CastleBadge::AllCards).BadgeUnlocked);
}

TEST_F(ScanRewards, APackagingGrantsOnlyWhatIsMissingAndIsAlwaysCounted) {
    for (int time = 0; time < 2; ++time) rewards->addPackagingStatsTemp(packaging(2));
    EXPECT_THAT(news, ElementsAre(true, false));
    EXPECT_EQ(record().ListDetailPet[2].PetMaxLVL, 2);
    EXPECT_EQ(record().listPQ[2].packagingQuot, 2);

    // The outcome is passed in, so nothing here depends on chance. The sorcerer leaves the knight
    // missing but still counts the packaging, which makes two with the next call.
    rewards->RandomVilainKnight(packaging(7), CastleCardTable::sorcerer);
    EXPECT_FALSE(record().DK.KnightExist);
    rewards->RandomVilainKnight(packaging(7), CastleCardTable::knight);
    pass(1);
    EXPECT_THAT(posted(20028), testing::Contains(StartsWith("user_key=K&sticker_id=2%2C7&")));

    // Another scene with a store of its own must find what was granted in the first.
    enter<castle::PrincessSaveManager>("Hall");
    EXPECT_TRUE(record().DK.KnightExist);
    EXPECT_EQ(record().listPQ[7].packagingQuot, 2);
}

TEST_F(ScanRewards, TodaysCountsAreTakenByPositionAsFarAsTheReplyGoes) {
    // The entry calls itself "9" yet lands at index 0, because only its place in the list matters.
    // Index 1 has no entry in the reply and keeps its 2.
    host.answer("/API", {R"({"data": [{"marker_id": "9", "daily": 4}]})"});
    record().listMQ[1].MarkerQuotaDaily = 2;
    pass(1);
    EXPECT_EQ(record().listMQ[0].MarkerQuotaDaily, 4);
    EXPECT_EQ(record().listMQ[1].MarkerQuotaDaily, 2);
}

}  // namespace
}  // namespace rz::scan
