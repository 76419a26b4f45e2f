#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"

// The member names are the keys of every saved copy, so their spelling and order must stay as they are.
namespace rz {

struct DetailKnight {
    bool KnightExist = false;  ///< he lives in the hall
    bool KnightNormal = false, KnightRare = false, KnightUlti = false;
    float KnightHP = 0, KnightMaxHP = 0, KnightAttack = 0, KnightBaseHP = 0;
    RZ_FIELDS(KnightExist, KnightNormal, KnightRare, KnightUlti, KnightHP, KnightMaxHP, KnightAttack, KnightBaseHP)
};

struct DetailFairy {
    bool FairyExist = false;
    bool FairyNormal = false, FairyRare = false, FairytUlti = false;
    int FairyQuota = 0;  ///< helps that the minigames may still use
    RZ_FIELDS(FairyExist, FairyNormal, FairyRare, FairytUlti, FairyQuota)
};

struct DetailSorcerer {
    bool SorcererRare = false, SorcererUlti = false;
    int WeakenedSorcererQuota = 0;  ///< weakenings that the hall may still use on a raid
    RZ_FIELDS(SorcererRare, SorcererUlti, WeakenedSorcererQuota)

    int cardsHeld() const { return int(SorcererRare) + int(SorcererUlti); }
};

struct MarkerQuota {
    int MarkerID = 0;
    int MarkerQuotaDaily = 0;  ///< scans today
    int MarkerQuot = 0;        ///< scans in all
    RZ_FIELDS(MarkerID, MarkerQuotaDaily, MarkerQuot)
};

struct PackagingQuota {
    int packagingID = 0, packagingQuot = 0;
    RZ_FIELDS(packagingID, packagingQuot)
};

struct DetailPetInfo {
    static constexpr int child = 0, adult = 1;

    int PetID = 0;
    bool PetExist = false;  ///< it lives in the hall
    /// Which of its six cards were scanned; each gives its stats once.
    bool PetNormal1 = false, PetNormal2 = false, PetRare1 = false, PetRare2 = false, PetUltimate1 = false,
         PetUltimate2 = false;
    std::string PetName;
    float PetLVL = 0, PetMaxLVL = 0, PetMaxHP = 0, PetBaseHP = 0;
    int PetState = child;
    float petExperience = 0;  ///< towards the next level
    float petHunger = 0, petHappiness = 0, petHygiene = 0;
    RZ_FIELDS(PetID, PetExist, PetNormal1, PetNormal2, PetRare1, PetRare2, PetUltimate1, PetUltimate2, PetName, PetLVL,
              PetMaxLVL, PetMaxHP, PetBaseHP, PetState, petExperience, petHunger, petHappiness, petHygiene)

    void forgetCards() { PetNormal1 = PetNormal2 = PetRare1 = PetRare2 = PetUltimate1 = PetUltimate2 = false; }
};

struct PrincessIngredientInfo {
    int IngredientID = 0;
    std::string IngredientName;
    int IngredientAmount = 0;
    RZ_FIELDS(IngredientID, IngredientName, IngredientAmount)
};

struct PrincessFoodInfo {
    int FoodID = 0;
    std::string FoodName;
    int FoodAmount = 0;
    float FoodPoint = 0;  ///< a hungry pet eats the dish with the most
    RZ_FIELDS(FoodID, FoodName, FoodAmount, FoodPoint)
};

struct PrincessStoryInfo {
    int StoryID = 0;
    bool StoryUnlocked = false;
    RZ_FIELDS(StoryID, StoryUnlocked)
};

struct GardenSeedInfo {
    int SeedID = 0;
    std::string SeedName;
    int SeedAmount = 0;
    RZ_FIELDS(SeedID, SeedName, SeedAmount)
};

/// Only carried along: the farm keeps its slots in the stored settings.
struct ProgressStatusItem {
    std::string slotname, starttime, finishtime;
    int currentItem = 0, currentPhase = 0;
    bool feeded = false, canfarm = false;
    RZ_FIELDS(slotname, starttime, finishtime, currentItem, currentPhase, feeded, canfarm)
};

struct PrincessBadgeInfo {
    int BadgeID = 0;
    std::string BadgeName, BadgeDescription;
    bool BadgeUnlocked = false;
    bool BadgeAchieveNotified = false;  ///< claimed
    int MaxProgress = 0, currentProgress = 0, badgeReward = 0;
    RZ_FIELDS(BadgeID, BadgeName, BadgeDescription, BadgeUnlocked, BadgeAchieveNotified, MaxProgress, currentProgress,
              badgeReward)
};

struct MiniGameDetail {
    int MiniGameID = 0;
    std::string MiniGameName;
    bool firstTimePlay = false;
    int TotalMiniGamePlayed = 0, MiniGameScore = 0;
    RZ_FIELDS(MiniGameID, MiniGameName, firstTimePlay, TotalMiniGamePlayed, MiniGameScore)
};

/// What each entry of `listPrincessBadge` counts.
enum class CastleBadge {
    PetCards,
    SorcererCards,
    KnightAndFairyCards,
    AllCards,
    Stories,
    Cooking,
    Bath,
    Study,
    Runner,
    Farming,
    Photos
};

/// The whole saved state of the castle world. In the record that the store holds, every list of entries has its full
/// length, and an entry's id is its index.
struct LumoraCastlePlayerData {
    static constexpr int petCount = 7, cardsAPet = 6, packagingCount = 9, storyCount = 8;
    /// Markers count through the cards: each pet's six, then three of the fairy, three of the knight, and the
    /// sorcerer's rare and ultimate cards last.
    static constexpr int petCardCount = petCount * cardsAPet, markerCount = petCardCount + 3 + 3 + 2;
    static constexpr int sorcererRareCard = markerCount - 2, sorcererUltimateCard = markerCount - 1;
    /// The first-run gift, which is always there and cannot die.
    static constexpr int giftPet = 5;

    bool isSaveGoogle = false;  ///< it has been put into the cloud document
    std::string PlayerUserName;
    int GameID = 0;
    int GameVersion = 0;  ///< the game's phase; 0 is the first
    std::vector<int> ScoreMiniGame;
    int BonusPoint = 0, TotalScorePlayer = 0;
    std::vector<int> TotalMiniGamePlayed;
    int PrincessType = 0;  ///< the chosen princess + 1
    bool FirstTimePlay = false, UpdateGame = false;
    std::int64_t CheckOutTime = 0;
    int totalLoginUser = 0;
    int JumlahFotoTersimpan = 0;      ///< selfies saved
    DateTime LastUserLogIn;           ///< time of the last save; held in memory only
    std::string lastUserClaimReward;  ///< yyyy-MM-dd, when the daily reward was last shown
    int dayUserClaimed = 0;           ///< the day of the seven that is claimed next, from 0
    DetailKnight DK;
    DetailFairy DF;
    DetailSorcerer DS;
    std::vector<ProgressStatusItem> ListPSI;
    std::vector<bool> UnlockedStory;
    std::vector<int> UnlockedCard, UnlockedCardPet;  ///< marker ids ever scanned
    std::vector<int> UnlockedPet;
    std::vector<bool> unlockedMarkerCode;  ///< by marker id: unlocked by a receipt code
    std::vector<DetailPetInfo> ListDetailPet;
    std::vector<PrincessIngredientInfo> ListPrincessIngredient;
    std::vector<PrincessFoodInfo> listPrincessFood;
    std::vector<GardenSeedInfo> listGardenSeed;
    std::vector<PrincessBadgeInfo> listPrincessBadge;
    std::vector<PrincessStoryInfo> listPrincessStory;
    std::vector<MarkerQuota> listMQ;
    std::vector<PackagingQuota> listPQ;
    std::vector<MiniGameDetail> listMGD;  ///< 0 bath, 1 study, 2 runner, 3 farming, 4 cooking
    bool newSaveGames = false;            ///< set by every save; a copy without it is never adopted

    RZ_FIELDS(isSaveGoogle, PlayerUserName, GameID, GameVersion, ScoreMiniGame, BonusPoint, TotalScorePlayer,
              TotalMiniGamePlayed, PrincessType, FirstTimePlay, UpdateGame, CheckOutTime, totalLoginUser,
              JumlahFotoTersimpan, lastUserClaimReward, dayUserClaimed, DK, DF, DS, ListPSI, UnlockedStory,
              UnlockedCard, UnlockedCardPet, UnlockedPet, unlockedMarkerCode, ListDetailPet, ListPrincessIngredient,
              listPrincessFood, listGardenSeed, listPrincessBadge, listPrincessStory, listMQ, listPQ, listMGD,
              newSaveGames)

    PrincessBadgeInfo& badge(CastleBadge which) { return listPrincessBadge.at(std::size_t(which)); }
};

}  // namespace rz
