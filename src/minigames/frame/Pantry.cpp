/*
 * Links an ingredient's name, its picture and its amount in the castle's record through one shared
 * index. The shelf builds a cell for each name, and refresh() fills in the amounts.
 */
#include "minigames/frame/Pantry.h"

#include <array>

#include "castle/store/PrincessSaveManager.h"

namespace rz::minigames {
namespace {

// In the order of Bahan, as the position is the enum's value: "Telur" is at 2, and so is
// Bahan::Telur. The names are also used for the picture paths.
constexpr std::array<std::string_view, 7> names{"Daging", "Susu", "Telur", "Gandum", "Kol", "Jeruk", "Strawberry"};

}  // namespace

Bahan bahanNamed(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) fail("there is no ingredient named {}", name);
    return Bahan(found - names.begin());
}

std::string pictureOf(Bahan bahan) { return fmt::format("castle/pantry/{}", names.at(int(bahan))); }

// A reference into the record itself, so assigning to it changes the stock.
int& stockOf(Bahan bahan) { return castle::store().PSD->ListPrincessIngredient.at(int(bahan)).IngredientAmount; }

StockPanel::StockPanel() : Plate(cardPlate(rgb(0xc98a52))) {
    Grid& row = addGrid(*this, centered({0, 3}, {}), Grid::oneRow, {114, 90}, {6, 0});
    for (const std::string_view name : names) {
        Plate& cell = row.add<Plate>(fmt::format("Stock{}", name), centered({}, row.cell),
                                     PlateStyle{.color = palette::cream, .corner = 16});
        addPicture(cell, at(Anchor::TopLeft, {4, -4}, {60, 60}), pictureOf(bahanNamed(name)));
        // Added in the order of the names, which lets refresh() take a label's index as its Bahan.
        // The text stays empty until then.
        amounts_.emplace_back(addLabel(cell, at(Anchor::TopRight, {-3, -16}, {48, 38}), "", inkText(28).onOneLine()));
        addLabel(cell, band(Anchor::Bottom, 2, 24), std::string(name), inkText(19).onOneLine());
    }
}

void StockPanel::refresh() {
    for (std::size_t i = 0; i < amounts_.size(); ++i) amounts_[i]->setText("x{}", stockOf(Bahan(i)));
}

}  // namespace rz::minigames
