#pragma once

#include <functional>

#include "engine/core/Json.h"

namespace rz::bake {

/// Everything that is printed on one card.
struct CardFace {
    struct Fact {
        std::string icon, text;
        RZ_FIELDS(icon, text)
    };

    std::string asset;   ///< "castle/cards/12"
    std::string layout;  ///< a file of content/cards/parts
    std::string look;    ///< a key of looks.json there
    std::string name, title, number;
    int tier = 1;        ///< stars, from 1 to 3
    std::string figure;  ///< a prop, or a portrait as "source#picture"
    std::vector<Fact> facts = std::vector<Fact>(2);
    RZ_FIELDS(asset, layout, look, name, title, number, tier, figure, facts)

    /// Its path under the folder of printable cards: "castle/12-rimba.png".
    std::string file() const;
};

/// Reads a JSON file by its path under content/.
using TableReader = std::function<Json(const std::string& file)>;

/// The cards of "castle" or "racing" in the order of their marker ids, from the tables that the game itself reads.
std::vector<CardFace> cardFaces(std::string_view world, const TableReader& read);

}  // namespace rz::bake
