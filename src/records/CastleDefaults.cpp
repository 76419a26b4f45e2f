/*
 * Makes a fresh castle record from a content table and brings a record from elsewhere into the
 * same shape. The defaults set the length of each list, and an entry's id is its position there.
 * Repair goes in a fixed order: lengths, ids, general number bounds, then the tighter limits and
 * missing values.
 */
#include "records/CastleDefaults.h"

#include <algorithm>

#include "engine/content/Table.h"
#include "records/Bounds.h"

namespace rz {
namespace {

using Castle = LumoraCastlePlayerData;

/// No play reaches it; it keeps a level from elsewhere within what the experience formula and an int can hold.
constexpr float highestSoundLevel = 10'000;

// Keeps what the list has, takes missing entries from the same positions in the defaults and cuts
// off the rest. Against five defaults, a list of three gains entries 3 and 4, and a list of seven
// loses its last two.
template <class T>
void matchLength(std::vector<T>& list, const std::vector<T>& defaults) {
    if (list.size() < defaults.size()) list.insert(list.end(), defaults.begin() + std::ssize(list), defaults.end());
    list.resize(defaults.size());
}

// Overwrites whatever ids were there, so an entry is known by its position alone.
template <class T>
void number(std::vector<T>& list, int T::*id) {
    for (int i = 0; i < std::ssize(list); ++i) list[i].*id = i;
}

void numberEntries(Castle& record) {
    number(record.ListDetailPet, &DetailPetInfo::PetID);
    number(record.ListPrincessIngredient, &PrincessIngredientInfo::IngredientID);
    number(record.listPrincessFood, &PrincessFoodInfo::FoodID);
    number(record.listGardenSeed, &GardenSeedInfo::SeedID);
    number(record.listPrincessBadge, &PrincessBadgeInfo::BadgeID);
    number(record.listPrincessStory, &PrincessStoryInfo::StoryID);
    number(record.listMQ, &MarkerQuota::MarkerID);
    number(record.listPQ, &PackagingQuota::packagingID);
    number(record.listMGD, &MiniGameDetail::MiniGameID);
}

}  // namespace

Castle defaultCastleRecord() {
    auto record = loadTable<Castle>("records/castle");
    // The two lists run parallel to listMGD, with one number for each minigame.
    record.ScoreMiniGame.resize(record.listMGD.size());
    record.TotalMiniGamePlayed.resize(record.listMGD.size());
    record.unlockedMarkerCode.resize(Castle::markerCount);
    record.listMQ.resize(Castle::markerCount);
    record.listPQ.resize(Castle::packagingCount);
    for (const bool open : record.UnlockedStory) record.listPrincessStory.push_back({.StoryUnlocked = open});
    // The ids come last, once the lists above have their final lengths.
    numberEntries(record);
    return record;
}

void fillFromDefaults(Castle& record) {
    const Castle defaults = defaultCastleRecord();
    // Takes pointers to members and matches one list after another, so a new list in the record
    // must be added to the call below.
    const auto fill = [&](auto... lists) { (matchLength(record.*lists, defaults.*lists), ...); };
    fill(&Castle::ScoreMiniGame, &Castle::TotalMiniGamePlayed, &Castle::UnlockedStory, &Castle::unlockedMarkerCode,
         &Castle::ListDetailPet, &Castle::ListPrincessIngredient, &Castle::listPrincessFood, &Castle::listGardenSeed,
         &Castle::listPrincessBadge, &Castle::listPrincessStory, &Castle::listMQ, &Castle::listPQ, &Castle::listMGD);
    numberEntries(record);

    // The ids just written are small enough to pass through unchanged, so PetID can still index
    // the defaults below.
    boundNumbers(record);
    for (DetailPetInfo& pet : record.ListDetailPet) {
        // A level of 0 becomes 1, and one of 12,000 becomes 10,000.
        pet.PetLVL = std::clamp(pet.PetLVL, 1.f, highestSoundLevel);
        pet.PetState = std::min(pet.PetState, DetailPetInfo::adult);
        // Its health is shown as a share of this.
        if (pet.PetMaxHP <= 0) pet.PetMaxHP = defaults.ListDetailPet[pet.PetID].PetMaxHP;
    }
    // A record that came without a knight has none of his fixed values either.
    if (record.DK.KnightMaxHP <= 0) record.DK.KnightMaxHP = defaults.DK.KnightMaxHP;
    // Zero means missing here, and a negative value has already become zero in boundNumbers().
    if (record.DK.KnightAttack <= 0) record.DK.KnightAttack = defaults.DK.KnightAttack;
}

}  // namespace rz
