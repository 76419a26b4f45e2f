/*
 * Fills the page on which a dish is picked and the pop-up that tells what one dish takes.
 * RecipePage turns the cookbook's menu into cards and passes the menu index of a chosen card to
 * onSelect. DishCard is built empty and filled by open(), so one card can serve for any dish. Both
 * read the pantry's stock when they are built or opened, and their marks do not follow later
 * changes.
 */
#include "minigames/cooking/RecipePage.h"

#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::cooking {
namespace {

using namespace minigames;

constexpr int dishesATier = 3;
// The rows are packed so that the board stands clear of the back button in the corner, even where the screen is
// 1280 by 720, and of the pantry below it.
constexpr Vec2 cardSize{366, 136}, cardPitch{380, 146};
constexpr float topRow = 146;
// Indexed by a recipe's tier, as is unlockTexts below, so a tier has to lie between 0 and 2.
constexpr Color tierColors[]{rgb(0xfff6e5), rgb(0xffe3ee), rgb(0xece0ff)};
constexpr const char* unlockTexts[]{"", "Buka cerita ke-4", "Buka cerita ke-8"};

float rowOf(int tier) { return topRow - cardPitch.y * float(tier); }

void dressDishButton(Button& button, const ListMenu& recipe) {
    addPlate(button, fill(), buttonPlate(tierColors[recipe.tier]));
    addPicture(button, at(Anchor::Left, {6, 4}, {156, 125}), recipe.dishPicture());
    addLabel(button, at(Anchor::TopRight, {-12, -14}, {186, 44}), recipe.nameMenu, inkText(32).onOneLine());
    // Reads the lock, so setLocked() has to come before the call of this function. A locked card
    // shows no ingredients.
    if (button.locked()) return;

    Grid& needs = addGrid(button, centered({78, -22}, {}), Grid::oneRow, {56, 56}, {4, 0});
    for (const RecipeItem& item : recipe.ingredients()) {
        PictureBox& icon = addPicture(needs, centered({}, needs.cell), pictureOf(item.bahan()));
        const Color color = stockOf(item.bahan()) >= item.amount ? white : rgb(0xff9a9a);
        addLabel(icon, at(Anchor::BottomRight, {4, -8}, {28, 34}), std::to_string(item.amount),
                 outlinedText(27).colored(color));
    }
}

/// A locked card's padlock, with the story that opens its tier, on a strip over the card's lower right.
void addLock(Widget& page, const Layout& card, int tier) {
    Plate& lock = addPlate(page, centered(card.offset + Vec2{64, -28}, {230, 52}), pillPlate());
    lock.node().name = "Lock";
    addPicture(lock, at(Anchor::Left, {4, 2}, {46, 46}), "prop/locked");
    addLabel(lock, fill({30, 2}, {20, 0}), unlockTexts[tier], TextStyle{24}.onOneLine());
}

}  // namespace

RecipePage::RecipePage(int tier, std::function<void(int dish)> onSelect) {
    Plate& board = addPlate(*this, centered({}, {1184, 472}), panelPlate());
    board.node().name = "RecipeBoard";
    board.style.color = rgb(0xf7c9dc);
    const std::vector<ListMenu>& menu = cookbook().Menu;
    for (int dish = 0; dish < int(menu.size()); ++dish) {
        const ListMenu& recipe = menu[dish];
        // The column follows from the index and the row from the tier: dish 5 in tier 1 stands at
        // x 380, y 0. Two dishes of one tier whose indexes differ by a multiple of three would
        // cover each other.
        const Layout place = centered({cardPitch.x * float(dish % dishesATier - 1), rowOf(recipe.tier)}, cardSize);
        Button& button = add<Button>(recipe.nameMenu, place, [onSelect, dish] { onSelect(dish); });
        button.setLocked(recipe.tier > tier);
        dressDishButton(button, recipe);
        // The strip goes onto the page, not into the button, and is added after it so that it lies
        // over the card.
        if (button.locked()) addLock(*this, place, recipe.tier);
    }
    add<StockPanel>("PanelResource", centered({0, -298}, StockPanel::usualSize)).refresh();
}

DishCard::DishCard(std::string heading) : Popup(std::move(heading), {860, 500}) {
    addRays(panel(), at(Anchor::TopLeft, {50, -44}, {330, 330}));
    picture_ = sway(addPicture(panel(), at(Anchor::TopLeft, {26, -56}, {380, 304}), {}), {.bob = 5, .rock = 2});
    text_ = addLabel(panel(), at(Anchor::TopRight, {-40, -76}, {400, 110}), "", inkText(44));
    needs_ = addGrid(panel(), centered({190, -22}, {}), Grid::oneRow, {122, 144}, {10, 0});
}

void DishCard::open(const ListMenu& recipe, std::string text) {
    picture_->picture = recipe.dishPicture();
    text_->setText(std::move(text));
    // The cells of the dish shown before go first, or the new ones would join them in the row.
    needs_->node().destroyChildren();
    for (const RecipeItem& item : recipe.ingredients()) {
        const int stock = stockOf(item.bahan());
        const bool enough = stock >= item.amount;
        Plate& cell = addPlate(*needs_, centered({}, needs_->cell), cardPlate(enough ? rgb(0xdcf8e2) : rgb(0xffd6d6)));
        addPicture(cell, at(Anchor::Top, {0, -10}, {84, 84}), pictureOf(item.bahan()));
        // With 3 needed, a stock of 3 reads "x3" and a stock of 1 reads "1 / 3".
        addLabel(cell, band(Anchor::Bottom, 10, 40, 6),
                 enough ? fmt::format("x{}", item.amount) : fmt::format("{} / {}", stock, item.amount),
                 inkText(32).colored(enough ? palette::plum : palette::red));
    }
    show();
}

}  // namespace rz::cooking
