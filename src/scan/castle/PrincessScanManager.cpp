/*
 * Turns a recognised castle card or packaging into changes to the player's record in the store.
 * The public methods look up the entry that the scan concerns, mark what is now held, add its
 * stats and save, and those that have news for the player raise PopUpInfo. Scan and packaging
 * counts also go to the backend, in routines that no grant waits for. At the start the manager
 * asks the backend for the day's counts, which decide whether a knight, fairy or sorcerer card is
 * announced as new.
 */
#include "scan/castle/PrincessScanManager.h"

#include "castle/cast/Cast.h"
#include "castle/collection/CardCounts.h"
#include "castle/store/PetExperience.h"
#include "castle/store/PrincessSaveManager.h"
#include "shell/backend/Commands.h"

namespace rz::scan {
namespace {

using namespace castle;
using Rarity = enumMarkerRarity;

// Ceilings put on after the bonus is added: a knight at 180 who gets the Rare card's 70 reaches
// 250 and is cut back to 200.
constexpr float mostKnightHealth = 200;
constexpr int mostFairyHelps = 5;

/// What the card of one rarity sets and adds.
template <class Detail>
struct Bonus {
    Rarity rarity;
    // Pointing at the member lets one loop over a table both choose the amount and set the
    // matching flag, for whichever detail type the table serves.
    bool Detail::*flag;
    int amount;
};
constexpr Bonus<DetailKnight> knightHealth[]{{Rarity::Normal1, &DetailKnight::KnightNormal, 50},
                                             {Rarity::Rare1, &DetailKnight::KnightRare, 70},
                                             {Rarity::Ultimate1, &DetailKnight::KnightUlti, 100}};
constexpr Bonus<DetailFairy> fairyHelps[]{{Rarity::Normal1, &DetailFairy::FairyNormal, 1},
                                          {Rarity::Rare1, &DetailFairy::FairyRare, 2},
                                          {Rarity::Ultimate1, &DetailFairy::FairytUlti, 3}};
// There is no Normal row, so a card of that rarity weakens nothing, and the table's size, 2, is
// the goal of the sorcerer badge.
constexpr Bonus<DetailSorcerer> weakenings[]{{Rarity::Rare1, &DetailSorcerer::SorcererRare, 1},
                                             {Rarity::Ultimate1, &DetailSorcerer::SorcererUlti, 2}};
/// By rarity.
constexpr bool DetailPetInfo::*petCardFlags[]{&DetailPetInfo::PetNormal1,   &DetailPetInfo::PetNormal2,
                                              &DetailPetInfo::PetRare1,     &DetailPetInfo::PetRare2,
                                              &DetailPetInfo::PetUltimate1, &DetailPetInfo::PetUltimate2};

LumoraCastlePlayerData& record() { return *store().PSD; }

// Keeps the list free of duplicates, so that its size can be read as the number of different cards
// held.
void addOnce(std::vector<int>& ids, int id) {
    if (std::ranges::count(ids, id) == 0) ids.push_back(id);
}

// The progress is overwritten but the unlocking is only ever added to, so a badge once won stays
// won even if a later call brings a lower progress.
void setBadge(CastleBadge which, int progress, int goal) {
    PrincessBadgeInfo& badge = record().badge(which);
    badge.currentProgress = progress;
    badge.BadgeUnlocked |= progress >= goal;
}

// Adds again on every call and keeps no note of it, so the callers decide whether a scan still
// counts.
void strengthen(DetailPetInfo& pet, const ScanVariabelScript& svs) {
    pet.PetMaxHP += float(svs.petMaxHP);
    gainScanExperience(pet, float(svs.petExp));
}

// Takes the request by value, so that it lives in the coroutine until the sending ends; a
// reference to the caller's temporary would dangle by then.
Routine ieSendDataMarker(backend::Request list) { co_await list.probeAndSend(); }

}  // namespace

// The count is saved before the request goes out, so it is kept here whatever becomes of the
// sending.
void PrincessScanManager::addMarker(int mid) {
    countScan(record(), mid);
    store().PrincessSaveData();
    run(ieSendDataMarker(backend::castleMarkers(ownedMarkerIds(record()))));
}

void PrincessScanManager::addPetStatsTemp(const ScanVariabelScript& svs) {
    DetailPetInfo& pet = record().ListDetailPet.at(svs.PetID);
    pet.PetExist = true;
    bool isNew = true;
    if (svs.MarkerRarity != Rarity::Packaging) {
        // The exchange sets the flag and hands back its old value: false on the first scan, so the
        // card is new, and true on the next. The rarity is used as an index, so petCardFlags must
        // keep the order of the enum.
        isNew = !std::exchange(pet.*petCardFlags[int(svs.MarkerRarity)], true);
        PopUpInfo(isNew, svs);
    }
    if (isNew) strengthen(pet, svs);
    store().PrincessSaveData();
}

void PrincessScanManager::AddPetMarker(const ScanVariabelScript& svs) {
    addOnce(record().UnlockedCardPet, svs.MarkerID);
    // Taken after the id is added, so the progress includes this card; a repeat leaves it
    // unchanged.
    setBadge(CastleBadge::PetCards, int(record().UnlockedCardPet.size()), LumoraCastlePlayerData::petCardCount);
    store().PrincessSaveData();
}

void PrincessScanManager::addKnightStats(const ScanVariabelScript& svs) {
    DetailKnight& knight = record().DK;
    knight.KnightExist = true;
    announceIfFirstToday(svs);
    // The health is added at each scan of a matching card, not just the first, and only the
    // ceiling below stops it. A rarity without a row adds nothing.
    for (const auto& [rarity, flag, health] : knightHealth) {
        if (rarity != svs.MarkerRarity) continue;
        knight.*flag = true;
        knight.KnightHP += float(health);
    }
    knight.KnightHP = std::min(knight.KnightHP, mostKnightHealth);
    // This also saves the record, which is why no save follows here.
    CheckSpecialSticker();
}

void PrincessScanManager::addFairyStats(const ScanVariabelScript& svs) {
    DetailFairy& fairy = record().DF;
    announceIfFirstToday(svs);
    for (const auto& [rarity, flag, helps] : fairyHelps) {
        if (rarity != svs.MarkerRarity) continue;
        fairy.*flag = true;
        fairy.FairyQuota += helps;
    }
    // With 4 helps left, a Rare card makes 6, which is cut to 5.
    fairy.FairyQuota = std::min(fairy.FairyQuota, mostFairyHelps);
    CheckSpecialSticker();
}

void PrincessScanManager::addVillainStats(const ScanVariabelScript& svs) {
    DetailSorcerer& sorcerer = record().DS;
    announceIfFirstToday(svs);
    // The rarity is tested first, so the exchange touches no other card's flag. A repeated card
    // finds its flag set and adds nothing; both cards together give 1 + 2 = 3.
    for (const auto& [rarity, flag, count] : weakenings)
        if (rarity == svs.MarkerRarity && !std::exchange(sorcerer.*flag, true)) sorcerer.WeakenedSorcererQuota += count;
    setBadge(CastleBadge::SorcererCards, sorcerer.cardsHeld(), std::size(weakenings));
    store().PrincessSaveData();
}

void PrincessScanManager::addPackagingStatsTemp(const ScanVariabelScript& svs) {
    DetailPetInfo& pet = record().ListDetailPet.at(svs.PetID);
    // The pet's existence is the test of newness here: a pet that the player has already gets the
    // pop-up and the count, but no stats.
    const bool isNew = !std::exchange(pet.PetExist, true);
    PopUpInfo(isNew, svs);
    if (isNew) {
        pet.PetMaxLVL += float(svs.petMaxLVL);
        strengthen(pet, svs);
    }
    countPackaging(svs.MarkerID);
    store().PrincessSaveData();
}

// Works on its own copy of the script, so the name and avatar written here for the pop-up do not
// reach the caller's. Whoever is not the knight is treated as the sorcerer.
void PrincessScanManager::RandomVilainKnight(ScanVariabelScript svs, int character) {
    const bool isKnight = character == CastleCardTable::knight;
    svs.PetName = isKnight ? "Knight" : "Sorcerer";
    svs.PetAvatar = Character::onCard(character).avatar();
    // Counted first, so that the grant's save keeps the count.
    countPackaging(svs.MarkerID);
    if (isKnight)
        addKnightStats(svs);
    else
        addVillainStats(svs);
}

void PrincessScanManager::AddPet(const ScanVariabelScript& svs) {
    addOnce(record().UnlockedPet, svs.PetID);
    store().PrincessSaveData();
}

void PrincessScanManager::announceIfFirstToday(const ScanVariabelScript& svs) {
    // A count of 0 or 1 passes as the day's first and 2 does not, so this scan may already be in
    // the count. The signal is raised either way; only its flag differs.
    PopUpInfo(record().listMQ.at(svs.MarkerID).MarkerQuotaDaily <= 1, svs);
}

// Counts the flags afresh, each as 0 or 1, so scanning a card twice moves nothing. The goal is 3 +
// 3 = 6.
void PrincessScanManager::CheckSpecialSticker() {
    int held = 0;
    for (const auto& bonus : knightHealth) held += record().DK.*bonus.flag;
    for (const auto& bonus : fairyHelps) held += record().DF.*bonus.flag;
    setBadge(CastleBadge::KnightAndFairyCards, held, std::size(knightHealth) + std::size(fairyHelps));
    store().PrincessSaveData();
}

void PrincessScanManager::countPackaging(int packagingId) {
    // Raised before the report is built, so that the report includes this packaging. Saving is
    // left to the callers, who must do it afterwards.
    ++record().listPQ.at(packagingId).packagingQuot;
    run(ieSendDataMarker(backend::castlePackaging(ownedPackagingIds(record()))));
}

// Static, so the waiting routine uses nothing of the manager itself. The record is saved only if
// the reply was adopted.
Routine PrincessScanManager::ieloadDtaMarker() {
    const backend::Reply reply = co_await backend::castleMarkerCounts().probeAndSend();
    if (adoptDailyCounts(record(), reply)) store().PrincessSaveData();
}

}  // namespace rz::scan
