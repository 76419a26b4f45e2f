#pragma once

#include "records/LumoraCastlePlayerData.h"
#include "records/cards/CastleCards.h"
#include "widgets/Bar.h"
#include "widgets/Button.h"

namespace rz::castle {

/// One card's place in the collection book: grey and covered until the player has the card.
class DetailCharacter : public Button {
public:
    explicit DetailCharacter(const ScanVariabelScript& card);

    const int CharacterID, MarkerID;

    /// Returns whether the player has the card.
    bool display(const LumoraCastlePlayerData& record);

private:
    Ref<Widget> picture_, codeBadge_, cover_;
};

/// The book opened at one character: a portrait on the left, and the cards on the right.
class BookSpread : public Widget {
public:
    explicit BookSpread(int characterId);

    void display(const LumoraCastlePlayerData& record);

private:
    std::vector<Ref<DetailCharacter>> entries_;
    Ref<Bar> progress_;
    Ref<Label> count_;
};

/// What one tab of the book shows: the spreads of some characters, with a bookmark for each if there are several.
class BookPage : public Widget {
public:
    explicit BookPage(std::vector<enumMarkerType> kinds);
};

}  // namespace rz::castle
