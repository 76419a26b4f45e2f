#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "minigames/frame/Pantry.h"

namespace rz::cooking {

/// An ingredient of a recipe, and what is done with it in the preparation.
struct RecipeItem {
    std::string name;  ///< that of its `Bahan`
    int amount = 0;
    std::string picture;  ///< when it is not the pantry's
    Color color;          ///< of what splashes or pours from it
    RZ_FIELDS(name, amount, picture, color)

    minigames::Bahan bahan() const { return minigames::bahanNamed(name); }
    std::string shownPicture() const { return picture.empty() ? minigames::pictureOf(bahan()) : picture; }
};

/// One recipe. Its place in the menu is that of its dish in the record's food list.
struct ListMenu {
    std::string nameMenu;
    std::string folder;  ///< of its pictures
    int effectPoin = 0, tier = 0, score = 0, portions = 0;

    /// The preparation: first these are cut on the board, one after the other, each into so many pieces,
    std::vector<RecipeItem> cut;
    int pieces = 6;
    /// and then these go into that utensil.
    std::vector<RecipeItem> mixed;
    std::string mixedIn;

    std::string cookedIn;
    Color rawColor, cookedColor;  ///< of what a pot, a bowl or a blender holds
    std::string fried;            ///< the plating piece that a pan turns the first ingredient into

    std::string servedOn;
    std::vector<std::string> plating;  ///< from the bottom layer up

    std::string preparationText, platingText;
    RZ_FIELDS(nameMenu, folder, effectPoin, tier, score, portions, cut, pieces, mixed, mixedIn, cookedIn, rawColor,
              cookedColor, fried, servedOn, plating, preparationText, platingText)

    std::vector<RecipeItem> ingredients() const;
    bool inStock() const;
    std::string dishPicture() const;
    /// Pieces and crockery are layers of one size, so that they fit when laid over each other.
    std::string piecePicture(std::string_view piece) const;
    std::string crockeryPicture() const;
};

/// content/castle/kitchen/menu.json
struct Cookbook {
    float countdownSeconds = 0;
    std::string cookingText;
    std::vector<ListMenu> Menu;
    RZ_FIELDS(countdownSeconds, cookingText, Menu)
};

const Cookbook& cookbook();

/// The highest tier of dishes that the opened stories allow, 0 to 2.
int tierOf(const LumoraCastlePlayerData& record);

struct Outcome {
    int scorePoin = 0, amountPorsi = 0;
    bool operator==(const Outcome&) const = default;
};

inline constexpr int tapsForAPortion = 20;

Outcome outcomeOf(const ListMenu& recipe, bool withFairy, int taps);

}  // namespace rz::cooking
