/*
 * Flattens the castle card table into one list of scan records and serves the table itself from a
 * single shared copy. Each record joins three sources: the character, the grant for its rarity,
 * and an id counted while the list is built. Marker ids therefore follow the order of the
 * characters and their cards in the content file, so reordering those renumbers the cards.
 */
#include "records/cards/CastleCards.h"

#include "engine/content/Table.h"

namespace rz {
namespace {

template <class Enum>
Enum named(const std::string& name, std::initializer_list<std::string_view> names) {
    // The position in the list becomes the enum value, so each caller's names must stand in the
    // order of the enumerators: "Rare1" is found at index 2, which is enumMarkerRarity::Rare1.
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) fail("\"{}\" is no kind or rarity of card", name);
    return Enum(found - names.begin());
}

ScanVariabelScript recordOf(const CastleCardTable& table, int characterId, const std::string& rarityName, int id) {
    const CastleCardTable::Character& character = table.characters.at(characterId);
    const auto rarity = named<enumMarkerRarity>(
        rarityName, {"Normal1", "Normal2", "Rare1", "Rare2", "Ultimate1", "Ultimate2", "Packaging"});
    // Every rarity in use needs its own entry among the grants, "Packaging" included; a missing
    // one throws.
    const CastleCardTable::Grant& grant = table.grants.at(rarityName);
    return {.PetName = character.name,
            .PetAvatar = character.avatar,
            .PetID = characterId,
            .petMaxLVL = grant.petMaxLVL,
            .petMaxHP = grant.petMaxHP,
            .petExp = grant.petExp,
            .MarkerID = id,
            .isPackaging = rarity == enumMarkerRarity::Packaging,
            .MarkerType = named<enumMarkerType>(character.kind, {"Pet", "Sorcerer", "Knight", "Fairy", "Villain"}),
            .MarkerRarity = rarity};
}

}  // namespace

std::vector<ScanVariabelScript> CastleCardTable::scanRecords() const {
    std::vector<ScanVariabelScript> records;
    // The list's size before each push is the card's id: if the first character has six cards,
    // they get 0 to 5 and the next character starts at 6.
    for (int character = 0; character < std::ssize(characters); ++character)
        for (const Card& card : characters[character].cards)
            records.push_back(recordOf(*this, character, card.rarity, int(records.size())));
    for (int id = 0; const Packaging& packaging : packagings)
        records.push_back(recordOf(*this, packaging.character, "Packaging", id++));
    return records;
}

const CastleCardTable& castleCards() {
    // The table is loaded once, on the first call, and later calls return the same object.
    static const auto table = [] {
        auto loaded = loadTable<CastleCardTable>("cards/castle");
        for (int id = 0; id < std::ssize(loaded.characters); ++id)
            if (loaded.characters[id].kind == "Pet") loaded.characters[id].species = petKind(id);
        return loaded;
    }();
    return table;
}

std::string petKind(int petID) {
    constexpr std::array kinds{"Fire Bomb Bear", "Lightning Fast Cat", "Dragon",        "Mermaid",
                               "Ice Phoenix",    "Pinky Unicorn",      "Purply Unicorn"};
    return petID >= 0 && petID < std::ssize(kinds) ? kinds[petID] : "";
}

}  // namespace rz
