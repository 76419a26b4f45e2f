/*
 * Lays out a dish for each food on offer once, at start, and takes one portion off the record at
 * each FoodEaten. The amounts live in the save record alone; the labels are copies, which
 * UpdateFood rewrites after a change made here.
 */
#include "castle/hall/PrincessKitchenManager.h"

#include "castle/hall/Stroll.h"
#include "castle/store/PrincessSaveManager.h"
#include "widgets/Basics.h"

namespace rz::castle {
namespace {

constexpr std::size_t mostPlates = 5;
constexpr Vec2 tableInPicture{500, 640};

// By the food's place in the record.
constexpr std::array FoodSprite{"ayam-goreng", "bubur",    "jus-jeruk", "steak",    "omelet",
                                "milkshake",   "sandwich", "cake",      "es-campur"};
// In picture pixels, indexed by FoodID like FoodSprite. A new name there without a place here
// still compiles and leaves that dish at {0, 0}.
constexpr std::array<Vec2, FoodSprite.size()> arrayPlate{
    {{-52, 142}, {52, 142}, {-156, 142}, {156, 142}, {0, 186}, {-104, 186}, {104, 186}, {-204, 180}, {204, 180}}};

/// The first five foods that are in stock.
std::vector<PrincessFoodInfo*> foodsOnOffer() {
    // The pointers lead into the record's own list, so FoodEaten can lower an amount through them;
    // don't keep them past a change to that list's size.
    std::vector<PrincessFoodInfo*> foods;
    for (PrincessFoodInfo& food : store().PSD->listPrincessFood)
        if (food.FoodAmount > 0 && foods.size() < mostPlates) foods.push_back(&food);
    return foods;
}

/// Returns the label for the number of portions.
Label& addDish(Node& table, const PrincessFoodInfo& food) {
    auto& dish = table.make<WorldCanvas>(food.FoodName, Vec2{92, 72}, hall::pixelsPerUnit, hall::order::furniture);
    const Vec2 place = arrayPlate.at(food.FoodID) / hall::pixelsPerUnit;
    // The height serves as depth too, so a dish higher up in the picture stands farther back.
    dish.node().localPosition = {place, place.y};
    addPicture(dish.root(), at(Anchor::Bottom, {}, {104, 83}),
               fmt::format("castle/kitchen/{}/dish", FoodSprite.at(food.FoodID)));
    return addLabel(dish.root(), at(Anchor::BottomRight, {10, -6}, {52, 30}), "", outlinedText(24).onOneLine());
}

}  // namespace

PrincessKitchenManager::PrincessKitchenManager() {
    node().localPosition = hall::fromPicture(tableInPicture);
    node().tag = hall::tag::table;
    // Narrow, so that a pet that turns hungry beside the table still walks into it.
    hall::addBody(node(), {0.4f, 2});
}

void PrincessKitchenManager::start() {
    for (const PrincessFoodInfo* food : foodsOnOffer()) foodonTable.push_back({food->FoodID, addDish(node(), *food)});
    UpdateFood();
}

void PrincessKitchenManager::FoodEaten() {
    PrincessFoodInfo* best = nullptr;
    // On a tie the later food wins: with points 10, 30, 30 the third is eaten.
    for (PrincessFoodInfo* food : foodsOnOffer())
        if (!best || food->FoodPoint >= best->FoodPoint) best = food;
    if (!best) return;
    --best->FoodAmount;
    UpdateFood();
}

void PrincessKitchenManager::UpdateFood() {
    // Looks the food up by its id, so FoodID has to equal its index in the list.
    for (const Dish& dish : foodonTable)
        dish.count->setText("x{}", store().PSD->listPrincessFood[dish.foodId].FoodAmount);
}

}  // namespace rz::castle
