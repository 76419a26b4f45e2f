/*
 * Runs the two stages that ready the ingredients, cutting and mixing. addItems() lays out the
 * saucers for both and hands a dropped item to the station's callback, which answers whether it
 * was taken. The saucers and CuttingStation keep references into the recipe, so it has to outlive
 * the station and its lists must not change meanwhile.
 */
#include "minigames/cooking/Preparation.h"

namespace rz::cooking {
namespace {

constexpr float dropReach = 200, clearSeconds = 2;

/// Lays the items out beside the work. Their names count on from "Item1" through the whole preparation.
DragGuide& addItems(Widget& station, const std::vector<RecipeItem>& items, std::size_t itemsBefore,
                    std::function<bool(const RecipeItem&)> take) {
    Widget& target = station.addGroup("TargetPlace", centered(workplace, {}));
    std::vector<Ref<DragBahan>> saucers;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Three items get rows 1, 0 and -1, from the top down.
        const float row = float(items.size() - 1) / 2 - float(i);
        saucers.emplace_back(
            station.add<DragBahan>("saucer", centered(workplace + Vec2{-500, 180 * row - 20}, DragBahan::usualSize),
                                   fmt::format("Item{}", itemsBefore + i + 1), items[i].shownPicture(), target,
                                   dropReach, [take, &item = items[i]] { return take(item); }));
    }
    return station.add<DragGuide>("Guide", fill(), std::move(saucers));
}

}  // namespace

CuttingStation::CuttingStation(const ListMenu& recipe)
    : recipe_(recipe), Talenan(add<CuttingBoard>("Talenan", fill())), left_(int(recipe.cut.size())) {
    guide_ = addItems(*this, recipe.cut, 0, [this](const RecipeItem& item) { return PlaceResource(item); });
}

bool CuttingStation::PlaceResource(const RecipeItem& item) {
    // Marks the board as taken and tests its former state in one step, so a second item is refused
    // until cutUp() frees the board.
    if (std::exchange(AdaIsinya, true)) return false;
    guide_->hide();
    Talenan->put(item);
    run(cutUp());
    return true;
}

Routine CuttingStation::cutUp() {
    co_await until([this] { return Talenan->pieceCount() >= recipe_.pieces; });
    // The last food stays on the board, which remains taken.
    if (--left_ == 0) co_return;
    co_await Talenan->clear(clearSeconds);
    AdaIsinya = false;
    guide_->show();
}

MixingStation::MixingStation(const ListMenu& recipe)
    : utensil_(add<Utensil>("Utensil", centered(workplace, Utensil::usualSize), recipe.mixedIn)),
      left_(int(recipe.mixed.size())) {
    addItems(*this, recipe.mixed, recipe.cut.size(), [this](const RecipeItem& item) {
        run(pour(item));
        return true;
    });
}

Routine MixingStation::pour(RecipeItem item) {
    // Counted when the pour starts, not when it ends, so without milk done() may hold while the
    // stream still runs.
    --left_;
    if (item.bahan() == minigames::Bahan::Susu) phase2Done = false;
    co_await utensil_->pour(item);
    DoneTuangSusu();
}

}  // namespace rz::cooking
