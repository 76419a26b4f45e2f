#pragma once

#include "castle/cast/Cast.h"
#include "records/cards/CastleCards.h"

namespace rz::castle {

/// A hidden figure of everyone who has a card. It is the content kind "cardFigures".
class CardFigures : public Component {
public:
    CardFigures() {
        for (int id = 0; const auto& character : castleCards().characters)
            byCharacter.emplace_back(node().make<Figure>(character.name, Character::onCard(id++)))->hide();
    }

    std::vector<Ref<Figure>> byCharacter;
};

}  // namespace rz::castle
