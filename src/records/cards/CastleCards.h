#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace rz {

enum class enumMarkerType { Pet, Sorcerer, Knight, Fairy, Villain };
enum class enumMarkerRarity { Normal1, Normal2, Rare1, Rare2, Ultimate1, Ultimate2, Packaging };

/// What a castle card or packaging stands for.
struct ScanVariabelScript {
    std::string PetName, PetAvatar;
    int PetID = 0;  ///< the character: the pets 0 to 6, then the fairy, the knight and the sorcerer
    int petMaxLVL = 0, petMaxHP = 0, petExp = 0;
    int MarkerID = 0;  ///< cards and packagings each count from 0
    bool isPackaging = false;
    enumMarkerType MarkerType = enumMarkerType::Pet;
    enumMarkerRarity MarkerRarity = enumMarkerRarity::Normal1;

    /// The name of its small picture, and of what the tracker knows it by.
    std::string asset() const {
        return (isPackaging ? "castle/cards/pack" : "castle/cards/") + std::to_string(MarkerID);
    }
};

/// content/cards/castle.json, which explains each field.
struct CastleCardTable {
    static constexpr int fairy = 7, knight = 8, sorcerer = 9;

    struct Grant {
        int petMaxLVL = 0, petMaxHP = 0, petExp = 0;
        RZ_FIELDS(petMaxLVL, petMaxHP, petExp)
    };
    struct Card {
        std::string rarity, title, picture;
        RZ_FIELDS(rarity, title, picture)
    };
    struct Character {
        std::string name, species, kind, avatar, description, look;
        std::vector<Card> cards;
        RZ_FIELDS(name, species, kind, avatar, description, look, cards)
    };
    struct Packaging {
        int character = 0;
        std::string title, picture, snack;
        RZ_FIELDS(character, title, picture, snack)
    };

    std::map<std::string, Grant> grants;
    std::vector<Character> characters;
    std::vector<Packaging> packagings;
    RZ_FIELDS(grants, characters, packagings)

    /// The cards by marker id, and after them the packagings.
    std::vector<ScanVariabelScript> scanRecords() const;
};

/// Its pets' species are their kinds.
const CastleCardTable& castleCards();

/// What kind of pet each of the pets 0 to 6 is, as its death notice calls it; no text for any other id. Wherever the
/// game names a pet, its kind is shown beside its name, so that a parent who reads a notice aloud knows which pet it
/// means.
std::string petKind(int petID);

}  // namespace rz
