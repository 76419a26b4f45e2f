/*
 * Answers questions about a dish, such as its ingredients, stock and pictures, and works out what
 * a finished cooking earns.
 */
#include "minigames/cooking/ListMenu.h"

#include "engine/content/Table.h"

namespace rz::cooking {

// Returns a new list, those to cut before those to mix.
std::vector<RecipeItem> ListMenu::ingredients() const {
    std::vector<RecipeItem> all = cut;
    all.insert(all.end(), mixed.begin(), mixed.end());
    return all;
}

bool ListMenu::inStock() const {
    // Having exactly the needed amount is enough, and a dish without ingredients counts as in
    // stock.
    return std::ranges::all_of(ingredients(),
                               [](const RecipeItem& item) { return minigames::stockOf(item.bahan()) >= item.amount; });
}

std::string ListMenu::dishPicture() const { return piecePicture("dish"); }

std::string ListMenu::piecePicture(std::string_view piece) const {
    return fmt::format("castle/kitchen/{}/{}", folder, piece);
}

std::string ListMenu::crockeryPicture() const { return "castle/kitchen/crockery/" + servedOn; }

const Cookbook& cookbook() {
    // Loaded on the first call and kept, so references into the menu stay valid.
    static const Cookbook table = loadTable<Cookbook>("castle/kitchen/menu");
    return table;
}

int tierOf(const LumoraCastlePlayerData& record) {
    // The later story is asked first and decides alone: with it unlocked the tier is 2, whatever
    // the other says.
    return record.UnlockedStory.at(7) ? 2 : record.UnlockedStory.at(3) ? 1 : 0;
}

Outcome outcomeOf(const ListMenu& recipe, bool withFairy, int taps) {
    constexpr int fairyPoints = 100;
    Outcome outcome{recipe.score, recipe.portions};
    // Doubled before the extra portion for tapping is added: 2 portions become 4 and then 5, not
    // 6.
    if (withFairy) outcome = {outcome.scorePoin + fairyPoints, outcome.amountPorsi * 2};
    if (taps >= tapsForAPortion) ++outcome.amountPorsi;
    return outcome;
}

}  // namespace rz::cooking
