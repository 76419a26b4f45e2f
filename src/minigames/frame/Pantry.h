#pragma once

#include "records/LumoraCastlePlayerData.h"
#include "widgets/Basics.h"

// The ingredients that the farm fills and the kitchen empties.

namespace rz::minigames {

/// An ingredient's place in the record's list.
enum class Bahan { Daging, Susu, Telur, Gandum, Kol, Jeruk, Strawberry };

/// Throws for a name that is none of the above.
Bahan bahanNamed(std::string_view name);
std::string pictureOf(Bahan bahan);
/// How much of it the castle has.
int& stockOf(Bahan bahan);

/// A shelf with every ingredient and its amount.
class StockPanel : public Plate {
public:
    static constexpr Vec2 usualSize{860, 112};

    StockPanel();

    void refresh();

private:
    std::vector<Ref<Label>> amounts_;
};

}  // namespace rz::minigames
